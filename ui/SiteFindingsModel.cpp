// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "SiteFindingsModel.h"

namespace quillmoor {

SiteFindingsModel::SiteFindingsModel(QObject* parent) : QAbstractTableModel(parent) {}

int SiteFindingsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_findings.size());
}

int SiteFindingsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SiteFindingsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    const SiteFinding& row = finding(index.row());
    if (role == LeftRole) {
        return row.row.scrambled() ? QStringLiteral("scrambled") : QStringLiteral("left");
    }
    const std::string_view reason = row.row.reason();
    if (role == Qt::ToolTipRole && index.column() == What && !reason.empty()) {
        // The reason by the name programs read, for a search or a CI rule.
        return QStringLiteral("%1\n(%2)")
            .arg(row.what, QString::fromUtf8(reason.data(), static_cast<qsizetype>(reason.size())));
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) {
        return {};
    }
    switch (index.column()) {
    case File:
        return row.file;
    case Line:
        // Numbers, so that a sort puts line 9 before line 10; nothing for a whole file.
        return row.row.isFinding() ? QVariant(static_cast<qulonglong>(row.row.line())) : QVariant();
    case ColumnInLine:
        return row.row.isFinding() ? QVariant(static_cast<qulonglong>(row.row.column()))
                                   : QVariant();
    case Address:
        return QString::fromStdString(std::string(row.row.address()));
    case What:
        return row.what;
    default:
        return {};
    }
}

QVariant SiteFindingsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
    case File:
        return tr("File");
    case Line:
        return tr("Line");
    case ColumnInLine:
        return tr("Column");
    case Address:
        return tr("Address");
    case What:
        return tr("What was done");
    default:
        return {};
    }
}

void SiteFindingsModel::clear()
{
    beginResetModel();
    m_findings.clear();
    endResetModel();
}

void SiteFindingsModel::append(std::vector<SiteFinding> findings)
{
    if (findings.empty()) {
        return;
    }
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(findings.size()) - 1);
    for (SiteFinding& finding : findings) {
        m_findings.push_back(std::move(finding));
    }
    endInsertRows();
}

QByteArray SiteFindingsModel::jsonLines() const
{
    QByteArray lines;
    for (const SiteFinding& finding : m_findings) {
        lines += QByteArray::fromStdString(finding.row.jsonLine(finding.row.named().string()));
    }
    return lines;
}

QString SiteFindingsModel::toolLine(int row) const
{
    const SiteFinding& shown = finding(row);
    return QString::fromStdString(shown.row.toolLine(shown.file.toStdString(), shown.row.address(),
                                                     shown.what.toStdString()));
}

} // namespace quillmoor
