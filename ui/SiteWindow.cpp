// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "SiteWindow.h"

#include "SiteFindingsModel.h"

#include "FallbackPage.h"
#include "Messages.h"
#include "OutputFile.h"
#include "ReportRow.h"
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
#include <QLayout>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSaveFile>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QShortcut>
#include <QStandardPaths>
#include <QThread>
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

std::vector<std::string> utf8List(const QStringList& texts)
{
    std::vector<std::string> list;
    for (const QString& text : texts) {
        list.push_back(text.toStdString());
    }
    return list;
}

// "de=an mich; fr=m'écrire": each language's own text, each entry read as the tool reads
// --link-text LANG=TEXT.
std::vector<site::LanguageLinkText> languageLinkTexts(const QString& text)
{
    std::vector<site::LanguageLinkText> chosen;
    for (const QString& entry : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (auto languageOwn = site::languageLinkText(entry.trimmed().toStdString())) {
            chosen.push_back(std::move(*languageOwn));
        }
    }
    return chosen;
}

// The tool's words from its own catalogues, so that the window says what quillmoor-cli says (and
// under a name that Qt's lupdate does not take for one of the window's own texts).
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

// The options of quillmoor-cli --pages with the same choices: the standards' rules, on every
// core, and every address named, the ones scrambled too, since the window lists what was done
// as well as what was left.
site::RunChoices SiteWindow::choices() const
{
    site::RunChoices chosen;
    chosen.check = !m_scramble;
    chosen.inPlace = m_scramble;
    chosen.jobs = static_cast<std::size_t>(std::max(1, QThread::idealThreadCount()));
    if (!linkTextEdit->text().isEmpty()) {
        chosen.linkText = linkTextEdit->text().toStdString();
    }
    chosen.languageLinkTexts = languageLinkTexts(languageLinkTextsEdit->text());
    chosen.csp = cspCheck->isChecked();
    chosen.reveal = revealCheck->isChecked();
    chosen.keptDomains = utf8List(entries(keptDomainsEdit->text()));
    chosen.nameScrambled = true;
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
    m_runner.walk(folderEdit->text(), utf8List(entries(excludesEdit->text())));
}

// A new run's table and counts, where the last run's stood.
void SiteWindow::startResults()
{
    m_scramble = m_pendingScramble;
    // Read once for the run, not again for each file's summary: the options wait while it runs.
    m_keepsDomains = !entries(keptDomainsEdit->text()).isEmpty();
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
        site::ReportRow row = site::ReportRow::passedOver(passed, !m_scramble);
        const QString path = QString::fromStdString(passed.path.string());
        rows.push_back({std::move(row), path, {}});
        rows.back().what = QString::fromStdString(
            rows.back().row.words(site::Language::Readers, passed.path.string()));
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
        fitTable();
        keepResults();
        return;
    }
    progressBar->setRange(0, pages);
    progressBar->setValue(0);
    m_runner.run(choices());
}

// A file's rows join the table with the words the tool gives them, in the reader's language;
// their JSON waits until an export asks for it.
void SiteWindow::fileDone(const std::shared_ptr<const site::FileOutcome>& outcome)
{
    const QString shown =
        QDir(folderEdit->text()).relativeFilePath(QString::fromStdString(outcome->path.string()));
    const std::string path = outcome->path.string();
    bool changes = false;
    std::vector<SiteFinding> rows;
    for (site::ReportRow& row : site::ReportRow::rowsOf(outcome, !m_scramble)) {
        changes = changes || row.scrambled();
        m_wouldStay += row.staysReadable() ? 1 : 0;
        // What became of an address on a page is plain; in a feed or JSON data, it is worded.
        const QString what = row.scrambled() && m_scramble && outcome->page
                                 ? tr("scrambled")
                                 : QString::fromStdString(row.words(site::Language::Readers, path));
        rows.push_back({std::move(row), shown, what});
    }
    m_model->append(std::move(rows));
    m_totals += outcome->totals;
    m_pagesToChange += outcome->page && changes ? 1 : 0;
    if (outcome->page) {
        progressBar->setValue(++m_pagesDone);
    }
    currentFileLabel->setText(shown);
    showSummary();
}

void SiteWindow::showSummary()
{
    summaryLabel->setText(
        QString::fromStdString(site::summaryLine(m_totals, !m_scramble, m_keepsDomains)));
}

void SiteWindow::finished(bool stopped, const QString& failure)
{
    if (auto row = site::ReportRow::compressed(m_totals, !m_scramble)) {
        const std::string path = m_totals.firstCompressed.string();
        const QString what = QString::fromStdString(row->words(site::Language::Readers, path));
        m_model->append(
            {{std::move(*row),
              QDir(folderEdit->text()).relativeFilePath(QString::fromStdString(path)), what}});
    }
    showSummary();
    fitTable();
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

// The first columns as wide as what they hold, and the last as wide as its words: the window
// grows for them as far as its screen allows, and beyond that the last column keeps the room
// left, its words elided in the middle and whole in their tooltips.
void SiteWindow::fitTable()
{
    QHeaderView* header = findingsView->horizontalHeader();
    // A last section that stretches is as wide as the room left, not as its words.
    header->setStretchLastSection(false);
    findingsView->resizeColumnsToContents();
    const int last = SiteFindingsModel::What;
    const int words = header->sectionSize(last);
    const int others = header->length() - words;
    // Room for a vertical scroll bar that the rows may yet call for, so that it takes none from
    // the words when it comes.
    const QScrollBar* scrollBar = findingsView->verticalScrollBar();
    const int scrollBarToCome = scrollBar->isVisible() ? 0 : scrollBar->sizeHint().width();
    const int wanted = header->length() + scrollBarToCome - findingsView->viewport()->width();
    if (wanted > 0 && !isMaximized() && !isFullScreen() && screen() != nullptr) {
        const QRect room = screen()->availableGeometry();
        const int frame = frameGeometry().width() - width();
        resize(width() + std::clamp(room.width() - frame - width(), 0, wanted), height());
        // The table's new width now, not once the window's layout gets to it.
        layout()->activate();
        // Kept on the screen where it grew past its edge.
        if (frameGeometry().right() > room.right()) {
            move(std::max(room.left(), room.right() - frameGeometry().width() + 1), y());
        }
    }
    const int room = findingsView->viewport()->width() - scrollBarToCome - others;
    header->resizeSection(last, std::max(header->sectionSizeHint(last), std::min(words, room)));
    header->setStretchLastSection(true);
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
        lines.append(m_model->toolLine(m_filter->mapToSource(m_filter->index(row, 0)).row()));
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
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(QString::fromStdString(finding.row.path().string())));
}

} // namespace quillmoor
