// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "SiteWindow.h"

#include "SiteFindingsModel.h"

#include "FallbackPage.h"
#include "FindingWords.h"
#include "JsonText.h"
#include "Messages.h"
#include "OutputFile.h"
#include "RunWords.h"

#include "SnippetComposer.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QShortcut>
#include <QUrl>

namespace quillmoor {
namespace {

const QString FolderKey = QStringLiteral("sites/folder");

// Where Qt keeps a program's settings: $XDG_CONFIG_HOME/Quillmoor/Quillmoor.conf.
QSettings settings()
{
    return QSettings(QStringLiteral("Quillmoor"), QStringLiteral("Quillmoor"));
}

// The options, remembered with the folder for the next window.
const QString LinkTextKey = QStringLiteral("SiteWindow/linkText");
const QString LanguageLinkTextsKey = QStringLiteral("SiteWindow/languageLinkTexts");
const QString CspKey = QStringLiteral("SiteWindow/csp");
const QString RevealKey = QStringLiteral("SiteWindow/reveal");
const QString KeptDomainsKey = QStringLiteral("SiteWindow/keptDomains");
const QString ExcludesKey = QStringLiteral("SiteWindow/excludes");

QStringList entries(const QString& text)
{
    return text.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
}

// Whether a path lies in a folder or below it, links followed as the web server follows them.
bool isInside(const QString& path, const QString& folder)
{
    const QString real = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    const QString top = QFileInfo(folder).canonicalFilePath();
    return !top.isEmpty() && !real.isEmpty() &&
           (real == top || real.startsWith(top + QLatin1Char('/')));
}

// "de=an mich; fr=m'écrire": each language's own text, as --link-text LANG=TEXT gives it.
QStringList languageEntries(const QString& text)
{
    QStringList chosen;
    for (const QString& entry : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!entry.trimmed().isEmpty()) {
            chosen.append(entry.trimmed());
        }
    }
    return chosen;
}

// The tool's words for what it reports, from its own catalogues, so that the window says what
// quillmoor-cli says.
std::string toolWords(const char* english)
{
    return site::tr(english);
}

// A folder dropped on the window, as a local path; nothing for anything else.
QString droppedFolder(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) {
        return {};
    }
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() && QFileInfo(url.toLocalFile()).isDir() ? url.toLocalFile()
                                                                     : QString();
}

} // namespace

SiteWindow::SiteWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_model(new SiteFindingsModel(this)),
      m_filter(new QSortFilterProxyModel(this))
{
    setupUi(this);
    m_filter->setSourceModel(m_model);
    m_filter->setFilterRole(SiteFindingsModel::LeftRole);
    m_filter->setFilterKeyColumn(SiteFindingsModel::File);
    findingsView->setModel(m_filter);
    findingsView->horizontalHeader()->setStretchLastSection(true);
    findingsView->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    findingsView->verticalHeader()->hide();
    findingsView->verticalHeader()->setDefaultSectionSize(fontMetrics().lineSpacing() + 8);
    findingsView->setWordWrap(false);
    findingsView->sortByColumn(-1, Qt::AscendingOrder);
    findingsView->setTextElideMode(Qt::ElideMiddle);
    // Nothing to count until a run starts.
    progressBar->setTextVisible(false);
    retranslate();
    restoreChoices();

    connect(chooseButton, &QPushButton::clicked, this, &SiteWindow::chooseFolder);
    connect(checkButton, &QPushButton::clicked, this, &SiteWindow::startCheck);
    connect(scrambleButton, &QPushButton::clicked, this, &SiteWindow::startScramble);
    connect(cancelButton, &QPushButton::clicked, this, &SiteWindow::cancel);
    connect(copyButton, &QPushButton::clicked, this, &SiteWindow::copyRows);
    connect(exportButton, &QPushButton::clicked, this, &SiteWindow::exportFindings);
    connect(fallbackButton, &QPushButton::clicked, this, &SiteWindow::writeFallback);
    connect(decoderButton, &QPushButton::clicked, this, &SiteWindow::writeDecoder);
    connect(openFolderButton, &QPushButton::clicked, this,
            [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(folderEdit->text())); });
    // Copy as the button does, and close as other windows of the desktop do.
    auto* copy = new QShortcut(QKeySequence::Copy, findingsView);
    copy->setContext(Qt::WidgetShortcut);
    connect(copy, &QShortcut::activated, this, &SiteWindow::copyRows);
    connect(new QShortcut(QKeySequence::Close, this), &QShortcut::activated, this, &QWidget::close);
    connect(findingsView, &QTableView::doubleClicked, this, &SiteWindow::openFinding);
    connect(leftOnlyCheck, &QCheckBox::toggled, this, [this](bool leftOnly) {
        m_filter->setFilterFixedString(leftOnly ? QStringLiteral("left") : QString());
    });
    connect(&m_runner, &SiteRunner::walked, this, &SiteWindow::walked);
    connect(&m_runner, &SiteRunner::fileDone, this, &SiteWindow::fileDone);
    connect(&m_runner, &SiteRunner::finished, this, &SiteWindow::finished);
    // Yes is the default: the site owner asked for the scramble a moment ago, and Enter after
    // reading the folder and the count is the keyboard's way to confirm it.
    m_confirmClose = [this] {
        return QMessageBox::question(this, tr("Close the window"),
                                     tr("A run is going on. Stop it after the pages in hand and "
                                        "close the window?"),
                                     QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    };
    m_confirm = [this](const QString& folder, int pages) {
        return QMessageBox::question(
                   this, tr("Scramble the site"),
                   tr("Rewrite %n page(s) in %1? Each page is replaced where it is; keep a copy "
                      "of the folder if you may want the pages as they were.",
                      nullptr, pages)
                       .arg(QDir::toNativeSeparators(folder)),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
    };
}

SiteWindow::~SiteWindow() = default;

void SiteWindow::setFolder(const QString& folder)
{
    folderEdit->setText(folder);
}

void SiteWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        retranslate();
    }
    QWidget::changeEvent(event);
}

// Texts that the form does not hold.
void SiteWindow::retranslate()
{
    progressBar->setFormat(tr("%v of %m pages"));
}

// Closing while a run goes on asks first; then the run stops after the pages in hand, and the
// window closes once they are done, so that no page is left half-written.
void SiteWindow::closeEvent(QCloseEvent* event)
{
    if (m_runner.isBusy()) {
        if (!m_confirmClose()) {
            event->ignore();
            return;
        }
        cancel();
        QEventLoop done;
        connect(this, &SiteWindow::runFinished, &done, &QEventLoop::quit);
        while (m_runner.isBusy()) {
            done.exec();
        }
    }
    QWidget::closeEvent(event);
}

void SiteWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!m_runner.isBusy() && !droppedFolder(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void SiteWindow::dropEvent(QDropEvent* event)
{
    const QString folder = droppedFolder(event->mimeData());
    if (!m_runner.isBusy() && !folder.isEmpty()) {
        setFolder(folder);
        event->acceptProposedAction();
    }
}

void SiteWindow::chooseFolder()
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Choose the site's folder"), folderEdit->text());
    if (!folder.isEmpty()) {
        setFolder(folder);
    }
}

void SiteWindow::restoreChoices()
{
    const QSettings stored = settings();
    folderEdit->setText(stored.value(FolderKey).toString());
    linkTextEdit->setText(stored.value(LinkTextKey).toString());
    languageLinkTextsEdit->setText(stored.value(LanguageLinkTextsKey).toString());
    cspCheck->setChecked(stored.value(CspKey, false).toBool());
    revealCheck->setChecked(stored.value(RevealKey, false).toBool());
    keptDomainsEdit->setText(stored.value(KeptDomainsKey).toString());
    excludesEdit->setText(stored.value(ExcludesKey).toString());
}

void SiteWindow::storeChoices() const
{
    QSettings stored = settings();
    stored.setValue(FolderKey, folderEdit->text());
    stored.setValue(LinkTextKey, linkTextEdit->text());
    stored.setValue(LanguageLinkTextsKey, languageLinkTextsEdit->text());
    stored.setValue(CspKey, cspCheck->isChecked());
    stored.setValue(RevealKey, revealCheck->isChecked());
    stored.setValue(KeptDomainsKey, keptDomainsEdit->text());
    stored.setValue(ExcludesKey, excludesEdit->text());
}

SiteChoices SiteWindow::choices() const
{
    SiteChoices chosen;
    chosen.folder = folderEdit->text();
    chosen.linkText = linkTextEdit->text();
    chosen.languageLinkTexts = languageEntries(languageLinkTextsEdit->text());
    chosen.csp = cspCheck->isChecked();
    chosen.reveal = revealCheck->isChecked();
    chosen.keptDomains = entries(keptDomainsEdit->text());
    chosen.excludes = entries(excludesEdit->text());
    return chosen;
}

void SiteWindow::startCheck()
{
    startWalk(false);
}

void SiteWindow::startScramble()
{
    startWalk(true);
}

// Both actions walk the folder first: a scramble asks, with the number of pages it found,
// before it changes anything.
void SiteWindow::startWalk(bool scramble)
{
    if (m_runner.isBusy() || folderEdit->text().isEmpty()) {
        return;
    }
    storeChoices();
    // What the last run found stays until this one starts: a scramble that is not confirmed
    // leaves it as it was.
    m_pendingScramble = scramble;
    progressBar->setRange(0, 0);
    currentFileLabel->clear();
    setRunning(true);
    m_runner.walk(choices());
}

// A new run's table and counts, where the last run's stood.
void SiteWindow::startResults()
{
    m_scramble = m_pendingScramble;
    m_model->clear();
    m_totals = {};
    m_pagesDone = 0;
    m_pagesToChange = 0;
    m_wouldStay = 0;
    summaryLabel->clear();
    decoderLabel->hide();
    decoderButton->hide();
    fallbackLabel->hide();
    fallbackButton->hide();
    progressBar->setTextVisible(true);
}

// Back to what the last run showed, where a new one did not start.
void SiteWindow::keepResults()
{
    progressBar->setRange(0, std::max(1, m_pageCount));
    progressBar->setValue(m_pagesDone);
    setRunning(false);
    emit runFinished();
}

void SiteWindow::setRunning(bool running)
{
    for (QWidget* control : {static_cast<QWidget*>(folderEdit), static_cast<QWidget*>(chooseButton),
                             static_cast<QWidget*>(optionsBox), static_cast<QWidget*>(checkButton),
                             static_cast<QWidget*>(scrambleButton)}) {
        control->setEnabled(!running);
    }
    cancelButton->setEnabled(running);
    setAcceptDrops(!running);
}

void SiteWindow::cancel()
{
    m_runner.stop();
    cancelButton->setEnabled(false);
    currentFileLabel->setText(tr("Stopping after the pages in hand…"));
}

// What the walk could not take is named first, as the tool names it; then the pages it found are
// checked, or scrambled once the site owner agrees.
void SiteWindow::walked(const std::vector<site::PassedOver>& passedOver)
{
    if (m_runner.stopped()) {
        currentFileLabel->setText(tr("Stopped before any page was read; nothing was changed."));
        keepResults();
        return;
    }
    const int pages = m_runner.pageCount();
    if (pages > 0 && m_pendingScramble && !m_confirm(folderEdit->text(), pages)) {
        keepResults();
        return;
    }
    startResults();
    std::vector<SiteFinding> rows;
    for (const site::PassedOver& passed : passedOver) {
        SiteFinding& row = rows.emplace_back();
        const std::string path = passed.path.string();
        row.path = QString::fromStdString(path);
        row.file = row.path;
        if (passed.reason == pages::reason::Missing) {
            row.what = QString::fromStdString(toolWords("no such file or folder"));
        } else if (passed.reason == pages::reason::NotHtml) {
            row.what =
                QString::fromStdString(site::notAPageWords(!m_scramble, site::Language::Readers));
        } else {
            row.what = QString::fromStdString(
                site::cannotReadWords(path, passed.why, site::Language::Readers));
            if (!m_scramble) {
                row.json = QByteArray::fromStdString(site::fileJsonLine(
                    passed.path, passed.reason,
                    site::cannotReadWords(path, passed.englishWhy, site::Language::English)));
            }
        }
    }
    m_model->append(std::move(rows));
    m_pageCount = pages;
    if (pages == 0) {
        // A folder that could not be read is named for what it is, as the tool names it; only
        // a folder read to its end can hold no page.
        if (passedOver.empty()) {
            summaryLabel->setText(QString::fromStdString(
                toolWords("no HTML page (*.html, *.htm) found under the paths given")));
        }
        findingsView->resizeColumnsToContents();
        keepResults();
        return;
    }
    progressBar->setRange(0, pages);
    progressBar->setValue(0);
    m_runner.run(choices(), m_scramble);
}

// A file's findings join the table with the words the tool gives them, in the reader's
// language, and with the line of its JSON in English, as the tool writes it.
void SiteWindow::fileDone(const std::shared_ptr<const site::FileOutcome>& outcome)
{
    const bool audit = !m_scramble;
    const site::FindingWords readers(audit, site::Language::Readers);
    const site::FindingWords english(audit, site::Language::English);
    const QString path = QString::fromStdString(outcome->path.string());
    const QString shown = QDir(folderEdit->text()).relativeFilePath(path);
    std::vector<SiteFinding> rows;
    for (const site::LocatedFinding& place : outcome->findings) {
        SiteFinding& row = rows.emplace_back();
        row.path = path;
        row.file = shown;
        row.line = static_cast<int>(place.line);
        row.column = static_cast<int>(place.column);
        row.address = QString::fromStdString(place.finding.address);
        // What became of an address in a feed or JSON data is worded, where a page's is plain.
        row.what = place.finding.scrambled && !audit && outcome->page
                       ? tr("scrambled")
                       : QString::fromStdString(readers.why(place.finding));
        row.left = !place.finding.scrambled;
        row.reason = QString::fromUtf8(place.finding.reason.data(),
                                       static_cast<qsizetype>(place.finding.reason.size()));
        row.json = QByteArray::fromStdString(site::findingJsonLine(
            outcome->path, place.line, place.column, place.finding, english.why(place.finding)));
    }
    const std::string filePath = outcome->path.string();
    for (const site::FileNote& note : outcome->notes) {
        SiteFinding& row = rows.emplace_back();
        row.path = path;
        row.file = shown;
        row.what = QString::fromStdString(site::noteWords(note, filePath, note.why));
        if (note.kind == site::FileNote::Kind::Unreadable && audit) {
            row.json = QByteArray::fromStdString(site::fileJsonLine(
                outcome->path, note.reason,
                site::cannotReadWords(filePath, note.englishWhy, site::Language::English)));
        }
    }
    m_model->append(std::move(rows));
    m_totals += outcome->totals;
    const bool changes =
        std::any_of(outcome->findings.begin(), outcome->findings.end(),
                    [](const site::LocatedFinding& place) { return place.finding.scrambled; });
    m_pagesToChange += outcome->page && changes ? 1 : 0;
    m_wouldStay += static_cast<int>(std::count_if(
        outcome->findings.begin(), outcome->findings.end(), [](const site::LocatedFinding& place) {
            return !place.finding.scrambled && !place.finding.verbatim &&
                   !place.finding.address.empty();
        }));
    if (outcome->page) {
        progressBar->setValue(++m_pagesDone);
    }
    currentFileLabel->setText(shown);
    showSummary();
}

void SiteWindow::showSummary()
{
    summaryLabel->setText(QString::fromStdString(
        site::summaryLine(m_totals, !m_scramble, !entries(keptDomainsEdit->text()).isEmpty())));
}

void SiteWindow::finished(bool stopped, const QString& failure)
{
    if (m_totals.compressed > 0) {
        const std::size_t others = m_totals.compressed - 1;
        SiteFinding row;
        row.path = QString::fromStdString(m_totals.firstCompressed.string());
        row.file = QDir(folderEdit->text()).relativeFilePath(row.path);
        row.what = QString::fromStdString(site::compressedWords(others, site::Language::Readers));
        row.json = QByteArray::fromStdString(
            site::fileJsonLine(m_totals.firstCompressed, pages::reason::Compressed,
                               site::compressedWords(others, site::Language::English)));
        m_model->append({row});
    }
    showSummary();
    findingsView->resizeColumnsToContents();
    currentFileLabel->clear();
    if (stopped) {
        currentFileLabel->setText(
            tr("Stopped after %n page(s); the pages not yet reached are as they were.", nullptr,
               m_pagesDone));
    }
    if (!m_scramble && !stopped) {
        // What to do next: what a scramble would change, and what it would leave.
        QString next = tr("A scramble rewrites %n page(s).", nullptr, m_pagesToChange);
        if (m_wouldStay > 0) {
            next += QLatin1Char(' ') +
                    tr("%n address(es) would stay as they are: see why in the table.", nullptr,
                       m_wouldStay);
        }
        currentFileLabel->setText(next);
    }
    if (!failure.isEmpty()) {
        currentFileLabel->setText(tr("The run stopped: %1").arg(failure));
    }
    if (m_scramble && cspCheck->isChecked() && m_totals.scrambled > 0) {
        decoderLabel->setText(
            tr("The scrambled links need the decoder: save it as %1, so that the pages load it "
               "from /quillmoor.js (quillmoor-cli --write-decoder %1 writes it).")
                .arg(QDir::toNativeSeparators(
                    QDir(folderEdit->text()).filePath(QStringLiteral("quillmoor.js")))));
        decoderLabel->show();
        decoderButton->show();
    }
    offerFallback();
    setRunning(false);
    emit runFinished();
}

// After a scramble that made links in a folder whose top has no page for visitors without
// scripts, where the links lead, the window says so and offers to write it, as the tool does.
void SiteWindow::offerFallback()
{
    if (!m_scramble || m_totals.scrambled == 0 ||
        !site::FallbackPage::isMissingFrom(folderEdit->text().toStdString())) {
        return;
    }
    fallbackLabel->setText(tr("Visitors without scripts who click a link will get \"not found\": "
                              "the folder has no quillmoor.html, where the links lead for them."));
    fallbackLabel->show();
    fallbackButton->show();
}

void SiteWindow::writeFallback()
{
    std::string failure;
    const QString page = QDir(folderEdit->text()).filePath(QStringLiteral("quillmoor.html"));
    if (site::FallbackPage::writeInto(folderEdit->text().toStdString(), failure) ==
        site::FallbackPage::Outcome::Written) {
        fallbackLabel->setText(tr("Written: %1, in the languages of the site's pages.")
                                   .arg(QDir::toNativeSeparators(page)));
        fallbackButton->hide();
        return;
    }
    fallbackLabel->setText(
        tr("%1 could not be written: %2")
            .arg(QDir::toNativeSeparators(page), QString::fromStdString(failure)));
}

// The selected rows as the tool writes them: FILE:LINE:COLUMN: ADDRESS: WHAT, in the view's order.
void SiteWindow::copyRows()
{
    QStringList lines;
    const QModelIndexList selected = findingsView->selectionModel()->selectedRows();
    QList<int> rows;
    for (const QModelIndex& index : selected) {
        rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end());
    for (const int row : rows) {
        const SiteFinding& finding =
            m_model->finding(m_filter->mapToSource(m_filter->index(row, 0)).row());
        QString line = finding.line > 0 ? QStringLiteral("%1:%2:%3: ")
                                              .arg(finding.file)
                                              .arg(finding.line)
                                              .arg(finding.column)
                                        : finding.file + QStringLiteral(": ");
        if (!finding.address.isEmpty()) {
            line += finding.address + QStringLiteral(": ");
        }
        lines.append(line + finding.what);
    }
    if (!lines.isEmpty()) {
        QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }
}

// The findings name every address of the site: proposed in the user's documents (or home),
// never where the web server would publish them, and saved inside the site's folder only when
// asked twice.
void SiteWindow::exportFindings()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(documents).isDir()) {
        documents = QDir::homePath();
    }
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export the findings"), QDir(documents).filePath(QStringLiteral("findings.jsonl")),
        tr("JSON Lines (*.jsonl)"));
    if (path.isEmpty()) {
        return;
    }
    if (isInside(path, folderEdit->text()) &&
        QMessageBox::warning(this, tr("Export the findings"),
                             tr("%1 is inside the site's folder: the web server would publish it, "
                                "and every address it names with it. Save it there anyway?")
                                 .arg(QDir::toNativeSeparators(path)),
                             QMessageBox::Yes | QMessageBox::No,
                             QMessageBox::No) != QMessageBox::Yes) {
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(m_model->jsonLines()) < 0 ||
        !file.commit()) {
        QMessageBox::warning(this, tr("Export the findings"),
                             tr("The findings could not be saved: %1").arg(file.errorString()));
    }
}

// The decoder the strict form's links need, where the pages load it from: the folder's top.
void SiteWindow::writeDecoder()
{
    const QString path = QDir(folderEdit->text()).filePath(QStringLiteral("quillmoor.js"));
    std::string failure;
    if (site::replaceFile(path.toStdString(), DecoderScript, failure)) {
        decoderLabel->setText(tr("Written: %1.").arg(QDir::toNativeSeparators(path)));
        decoderButton->hide();
        return;
    }
    decoderLabel->setText(
        tr("%1 could not be written: %2")
            .arg(QDir::toNativeSeparators(path), QString::fromStdString(failure)));
}

// The page opens in what the desktop opens it with, an editor where the user chose one.
void SiteWindow::openFinding(const QModelIndex& index)
{
    const SiteFinding& finding = m_model->finding(m_filter->mapToSource(index).row());
    QDesktopServices::openUrl(QUrl::fromLocalFile(finding.path));
}

} // namespace quillmoor
