// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <vector>

namespace quillmoor {

// One row of the site window's findings: where, which address, what was done or why it was
// left, and the line the tool's --json writes for it.
struct SiteFinding
{
    // The file as the walk found it, and as the table shows it: below the site's folder.
    QString path;
    QString file;
    // Where in the file, lines and characters from 1; 0 for what is about the file as a whole.
    int line = 0;
    int column = 0;
    QString address;
    QString what;
    // The reason's stable name, as the tool's --json gives it ("in-code").
    QString reason;
    // Left in plain text, named, or about the file as a whole; not scrambled.
    bool left = true;
    QByteArray json;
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

    // Every finding as the tool's JSON Lines, in the order they came.
    QByteArray jsonLines() const;

private:
    std::vector<SiteFinding> m_findings;
};

} // namespace quillmoor
