// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "ReportRow.h"

#include <QAbstractTableModel>
#include <QString>

#include <vector>

namespace quillmoor {

// One row of the site window's findings: the run's row, with what the table shows of it.
struct SiteFinding
{
    site::ReportRow row;
    // The file below the site's folder, and the row's words in the reader's language.
    QString file;
    QString what;
};

// The findings of a run as a table: file, line, column, address, what was done or why it was
// left. Rows come in the order of the files and of the places in them; a view sorts them.
class SiteFindingsModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SiteFindingsModel)

public:
    enum Column { File, Line, ColumnInLine, Address, What, ColumnCount };
    // "left" or "scrambled", for a filter of what was left only.
    static constexpr int LeftRole = Qt::UserRole + 1;

    explicit SiteFindingsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    void clear();
    void append(std::vector<SiteFinding> findings);
    const SiteFinding& finding(int row) const { return m_findings[static_cast<std::size_t>(row)]; }

    // Every finding as the tool's JSON Lines, in the order they came, made as they are asked for.
    QByteArray jsonLines() const;
    // A row as the tool's line of it: FILE:LINE:COLUMN: ADDRESS: WHAT.
    QString toolLine(int row) const;

private:
    std::vector<SiteFinding> m_findings;
};

} // namespace quillmoor
