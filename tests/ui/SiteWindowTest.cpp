// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "SiteWindow.h"

#include "FindingWords.h"
#include "Messages.h"
#include "SiteFindingsModel.h"
#include "TestLanguage.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <map>

// The site window as a person uses it, on a site that Hugo builds from the tests' fixture: a
// check and then a scramble write what quillmoor-cli writes, a cancel leaves no page half
// written, and the folder is remembered where Qt keeps settings.
class SiteWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void checkThenScrambleDoWhatTheToolDoes();
    void cancelLeavesEveryPageWholeAndListsWhatWasDone();
    void theOptionsAreTheToolsOptions();
    void aDoubleClickOpensTheFileWithTheDesktopsOpener();
    void aScrambleNotConfirmedKeepsTheCheck();
    void closingDuringARunAsksStopsAndWaits();
    void everyControlHasANameForScreenReaders();
    void aCheckAndAScrambleNeedOnlyTheKeyboard();
    void theTableShowsItsHeadersAndWordsWhole();

private:
    QString builtSite();

    QTemporaryDir m_work;
};

namespace {

using Files = std::map<QString, QByteArray>;

// Every file below a folder by its path there, and its bytes.
Files filesOf(const QString& folder)
{
    Files files;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files[QDir(folder).relativeFilePath(path)] = file.readAll();
    }
    return files;
}

bool copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator walk(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(path));
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(path, target)) {
            return false;
        }
    }
    return true;
}

struct Run
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Run run(const QString& program, const QStringList& arguments, const QString& folder = {})
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    process.waitForFinished(120'000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

template <typename Control> Control* control(QWidget& window, const char* name)
{
    auto* found = window.findChild<Control*>(QLatin1String(name));
    if (found == nullptr) {
        qFatal("no control %s", name);
    }
    return found;
}

// Clicks the button and waits for the run it starts to end.
bool clickAndWait(quillmoor::SiteWindow& window, const char* button)
{
    QSignalSpy finished(&window, &quillmoor::SiteWindow::runFinished);
    QTest::mouseClick(control<QPushButton>(window, button), Qt::LeftButton);
    return finished.wait(120'000);
}

// The room the widest cell of a column needs, as the view's delegate measures it.
int widestCell(const QTableView& view, int column)
{
    QStyleOptionViewItem option;
    option.initFrom(view.viewport());
    option.font = view.font();
    int widest = 0;
    for (int row = 0; row < view.model()->rowCount(); ++row) {
        widest = std::max(
            widest,
            view.itemDelegate()->sizeHint(option, view.model()->index(row, column)).width());
    }
    return widest;
}

// The findings that the window exports, through its own Export button and file dialog.
QByteArray exported(quillmoor::SiteWindow& window, const QString& path)
{
    QTimer::singleShot(0, [path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        // Proposed in the user's documents or home, never in the site's folder, which is
        // published.
        const QString proposed = QFileInfo(dialog->selectedFiles().value(0)).absolutePath();
        QVERIFY2(proposed == QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) ||
                     proposed == QDir::homePath(),
                 qPrintable(proposed));
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
    });
    QTest::mouseClick(control<QPushButton>(window, "exportButton"), Qt::LeftButton);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

void SiteWindowTest::initTestCase()
{
    // Settings go where Qt's test mode puts them, not into the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QSettings(QStringLiteral("Quillmoor"), QStringLiteral("Quillmoor")).clear();
    QVERIFY(quillmoor::testing::installTestLanguage());
    // The findings' words come from the tool's catalogues, which the build keeps beside it.
    quillmoor::site::startMessages(QUILLMOOR_LOCALE_DIR);
    QVERIFY(m_work.isValid());
}

// Each test starts from a window that remembers nothing: the options are remembered.
void SiteWindowTest::init()
{
    QSettings(QStringLiteral("Quillmoor"), QStringLiteral("Quillmoor")).clear();
}

// A copy of the Hugo fixture, built by Hugo: its output folder.
QString SiteWindowTest::builtSite()
{
    const QString source = m_work.filePath(QStringLiteral("hugo-%1").arg(m_work.path().size()));
    static int builds = 0;
    const QString folder = source + QString::number(++builds);
    if (!copyFolder(QStringLiteral(QUILLMOOR_SOURCE_DIR "/tests/generators/hugo"), folder)) {
        return {};
    }
    const Run hugo = run(QStringLiteral("hugo"), {}, folder);
    return hugo.status == 0 ? QDir(folder).filePath(QStringLiteral("public")) : QString();
}

void SiteWindowTest::checkThenScrambleDoWhatTheToolDoes()
{
    const QString site = builtSite();
    const QString other = builtSite();
    QVERIFY(!site.isEmpty() && !other.isEmpty());

    quillmoor::SiteWindow window;
    QString askedFolder;
    int askedPages = 0;
    window.setConfirmation([&](const QString& folder, int pages) {
        askedFolder = folder;
        askedPages = pages;
        return true;
    });
    window.show();
    control<QLineEdit>(window, "folderEdit")->setText(site);

    // Check: the rows of the tool's audit, byte for byte, and nothing written.
    const Files before = filesOf(site);
    QVERIFY(clickAndWait(window, "checkButton"));
    QCOMPARE(filesOf(site), before);
    const Run audit =
        run(QStringLiteral(QUILLMOOR_CLI_PATH),
            {QStringLiteral("--pages"), QStringLiteral("--check"), QStringLiteral("--json"), site});
    QCOMPARE(audit.status, 1);
    QCOMPARE(exported(window, m_work.filePath(QStringLiteral("check.jsonl"))), audit.out);
    QVERIFY(control<QTableView>(window, "findingsView")->model()->rowCount() > 0);
    QVERIFY(!control<QLabel>(window, "summaryLabel")->text().isEmpty());
    const QString nextStep = control<QLabel>(window, "currentFileLabel")->text();

    // README's picture of the window over a real site, where asked for.
    if (const QString picture = qEnvironmentVariable("QUILLMOOR_SITE_WINDOW_PICTURE");
        !picture.isEmpty()) {
        // As wide as the window made itself for its table, and tall enough for more rows.
        window.resize(window.width(), 620);
        QVERIFY(window.grab().save(picture));
    }

    // Only what was left: the address in code.
    control<QCheckBox>(window, "leftOnlyCheck")->setChecked(true);
    auto* view = control<QTableView>(window, "findingsView");
    QCOMPARE(view->model()->rowCount(), 1);
    view->selectAll();
    QTest::mouseClick(control<QPushButton>(window, "copyButton"), Qt::LeftButton);
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY(copied.startsWith(QStringLiteral("index.html:10:36: test@example.com: ")));
    // The window's words are the tool's, in the reader's language.
    const Run words = run(QStringLiteral(QUILLMOOR_CLI_PATH),
                          {QStringLiteral("--pages"), QStringLiteral("--check"), site});
    QVERIFY2(QString::fromUtf8(words.err).contains(QDir(site).filePath(copied)),
             qPrintable(copied));

    // Scramble: asked first with the folder and its pages, then every file as the tool writes it.
    QVERIFY(clickAndWait(window, "scrambleButton"));
    QCOMPARE(askedFolder, site);
    QCOMPARE(askedPages,
             static_cast<int>(std::count_if(before.begin(), before.end(), [](const auto& file) {
                 return file.first.endsWith(".html");
             })));
    const Run scramble = run(QStringLiteral(QUILLMOOR_CLI_PATH),
                             {QStringLiteral("--pages"), QStringLiteral("--in-place"), other});
    QCOMPARE(scramble.status, 1);
    const Files written = filesOf(site);
    QCOMPARE(written, filesOf(other));
    QVERIFY(written != before);
    // The export after a scramble says what was done, not what would be.
    const QByteArray scrambled =
        exported(window, m_work.filePath(QStringLiteral("scramble.jsonl")));
    QVERIFY(scrambled.contains("\"reason\":\"in-text\""));
    QVERIFY(scrambled.contains("became a link that opens it when clicked"));
    QVERIFY(!scrambled.contains("would become"));
    // After the check, one line said what the scramble would do: the pages it changed, and the
    // address in code that it left.
    const int changedPages =
        static_cast<int>(std::count_if(written.begin(), written.end(), [&](const auto& file) {
            return file.first.endsWith(".html") && file.second != before.at(file.first);
        }));
    QCOMPARE(nextStep,
             QCoreApplication::translate("quillmoor::SiteWindow", "A scramble rewrites %n page(s).",
                                         nullptr, changedPages) +
                 QLatin1Char(' ') +
                 QCoreApplication::translate(
                     "quillmoor::SiteWindow",
                     "%n address(es) would stay as they are: see why in the table.", nullptr, 1));
    QCOMPARE(control<QProgressBar>(window, "progressBar")->value(), askedPages);
    // The feed was rewritten too, and its rows say what became of its address.
    QVERIFY(written.at(QStringLiteral("index.xml")) != before.at(QStringLiteral("index.xml")));
    control<QCheckBox>(window, "leftOnlyCheck")->setChecked(false);
    quillmoor::pages::PageFinding feedItem;
    feedItem.reason = quillmoor::pages::reason::FeedItem;
    const QString feedWords = QString::fromStdString(
        quillmoor::site::FindingWords(false, quillmoor::site::Language::Readers).why(feedItem));
    QStringList feedRows;
    const QAbstractItemModel& rows = *view->model();
    for (int row = 0; row < rows.rowCount(); ++row) {
        if (rows.index(row, quillmoor::SiteFindingsModel::File).data().toString() ==
            QStringLiteral("index.xml")) {
            feedRows << rows.index(row, quillmoor::SiteFindingsModel::What).data().toString();
        }
    }
    QCOMPARE(feedRows, QStringList{feedWords});

    // The folder is remembered for the next window.
    quillmoor::SiteWindow next;
    QCOMPARE(control<QLineEdit>(next, "folderEdit")->text(), site);
}

void SiteWindowTest::cancelLeavesEveryPageWholeAndListsWhatWasDone()
{
    // A site as large as a documentation set: the window must not fall behind the work.
    constexpr int Pages = 10'000;
    const QString site = m_work.filePath(QStringLiteral("many"));
    QDir().mkpath(site);
    for (int k = 0; k < Pages; ++k) {
        QFile page(
            QDir(site).filePath(QStringLiteral("page%1.html").arg(k, 5, 10, QLatin1Char('0'))));
        page.open(QIODevice::WriteOnly);
        page.write(QStringLiteral("<!DOCTYPE html><p>Write to person%1@example.org or to "
                                  "<a href=\"mailto:desk%1@example.org\">the desk</a>.</p>%2\n")
                       .arg(k)
                       .arg(QString(1000, QLatin1Char(' ')))
                       .toUtf8());
    }
    const QString rewritten = m_work.filePath(QStringLiteral("many-rewritten"));
    QVERIFY(copyFolder(site, rewritten));
    const Files original = filesOf(site);
    QCOMPARE(run(QStringLiteral(QUILLMOOR_CLI_PATH),
                 {QStringLiteral("--pages"), QStringLiteral("--in-place"), rewritten})
                 .status,
             0);
    const Files whole = filesOf(rewritten);

    quillmoor::SiteWindow window;
    window.setConfirmation([](const QString&, int) { return true; });
    window.show();
    control<QLineEdit>(window, "folderEdit")->setText(site);
    auto* progress = control<QProgressBar>(window, "progressBar");
    auto* cancel = control<QPushButton>(window, "cancelButton");
    auto* current = control<QLabel>(window, "currentFileLabel");
    QString shownAtTheClick;
    connect(progress, &QProgressBar::valueChanged, cancel, [&](int done) {
        if (done == 1) {
            QTest::mouseClick(cancel, Qt::LeftButton);
            // The click is answered at once, before the pages in hand are done.
            shownAtTheClick = current->text();
        }
    });
    QVERIFY(clickAndWait(window, "scrambleButton"));
    QCOMPARE(shownAtTheClick, QCoreApplication::translate("quillmoor::SiteWindow",
                                                          "Stopping after the pages in hand…"));

    int done = 0;
    for (const auto& [name, bytes] : filesOf(site)) {
        QVERIFY2(bytes == original.at(name) || bytes == whole.at(name), qPrintable(name));
        done += bytes == whole.at(name) ? 1 : 0;
    }
    QVERIFY(done > 0);
    QVERIFY(done < Pages);
    QCOMPARE(progress->value(), done);
    // Each page done is listed with its two addresses.
    QCOMPARE(control<QTableView>(window, "findingsView")->model()->rowCount(), 2 * done);
}

// Each option writes what the tool's option of the same meaning writes, and the form for a
// strict Content Security Policy says where its decoder must go.
void SiteWindowTest::theOptionsAreTheToolsOptions()
{
    const QString site = builtSite();
    const QString other = builtSite();
    QVERIFY(!site.isEmpty() && !other.isEmpty());
    quillmoor::SiteWindow window;
    window.setConfirmation([](const QString&, int) { return true; });
    window.show();
    control<QLineEdit>(window, "folderEdit")->setText(site);
    control<QLineEdit>(window, "linkTextEdit")->setText(QStringLiteral("Write to us"));
    control<QLineEdit>(window, "languageLinkTextsEdit")
        ->setText(QStringLiteral("en=mail us; de=an mich;"));
    control<QCheckBox>(window, "cspCheck")->setChecked(true);
    control<QCheckBox>(window, "revealCheck")->setChecked(true);
    control<QLineEdit>(window, "keptDomainsEdit")->setText(QStringLiteral("example.com"));
    control<QLineEdit>(window, "excludesEdit")->setText(QStringLiteral("tags, categories"));
    QVERIFY(clickAndWait(window, "scrambleButton"));

    const Run tool =
        run(QStringLiteral(QUILLMOOR_CLI_PATH),
            {QStringLiteral("--pages"), QStringLiteral("--in-place"),
             QStringLiteral("--link-text=Write to us"), QStringLiteral("--link-text=en=mail us"),
             QStringLiteral("--link-text=de=an mich"), QStringLiteral("--csp"),
             QStringLiteral("--reveal"), QStringLiteral("--keep-domain=example.com"),
             QStringLiteral("--exclude=tags"), QStringLiteral("--exclude=categories"), other});
    QCOMPARE(tool.status, 0);
    QCOMPARE(filesOf(site), filesOf(other));
    auto* decoder = control<QLabel>(window, "decoderLabel");
    QVERIFY(decoder->isVisible());
    QVERIFY(decoder->text().contains(QDir(site).filePath(QStringLiteral("quillmoor.js"))));
    // The window writes the decoder where the pages load it from, as the tool writes it.
    QTest::mouseClick(control<QPushButton>(window, "decoderButton"), Qt::LeftButton);
    QCOMPARE(run(QStringLiteral(QUILLMOOR_CLI_PATH),
                 {QStringLiteral("--write-decoder"), QDir(other).filePath("quillmoor.js")})
                 .status,
             0);

    // The site has no page for visitors without scripts: the window offers to write it, as
    // quillmoor-cli --write-fallback writes it.
    auto* fallback = control<QPushButton>(window, "fallbackButton");
    QVERIFY(fallback->isVisible());
    QVERIFY(control<QLabel>(window, "fallbackLabel")->isVisible());
    QTest::mouseClick(fallback, Qt::LeftButton);
    QVERIFY(!fallback->isVisible());
    QCOMPARE(
        run(QStringLiteral(QUILLMOOR_CLI_PATH), {QStringLiteral("--write-fallback"), other}).status,
        0);
    QCOMPARE(filesOf(site), filesOf(other));
    QVERIFY(filesOf(site).count(QStringLiteral("quillmoor.html")) == 1);
    // Every option is remembered with the folder for the next window.
    quillmoor::SiteWindow next;
    QCOMPARE(control<QLineEdit>(next, "linkTextEdit")->text(), QStringLiteral("Write to us"));
    QCOMPARE(control<QLineEdit>(next, "languageLinkTextsEdit")->text(),
             QStringLiteral("en=mail us; de=an mich;"));
    QVERIFY(control<QCheckBox>(next, "cspCheck")->isChecked());
    QVERIFY(control<QCheckBox>(next, "revealCheck")->isChecked());
    QCOMPARE(control<QLineEdit>(next, "keptDomainsEdit")->text(), QStringLiteral("example.com"));
    QCOMPARE(control<QLineEdit>(next, "excludesEdit")->text(), QStringLiteral("tags, categories"));
}

namespace {

// Stands in for the desktop's opener: what QDesktopServices would hand to xdg-open.
class Opener final : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace

void SiteWindowTest::aScrambleNotConfirmedKeepsTheCheck()
{
    const QString site = builtSite();
    QVERIFY(!site.isEmpty());
    quillmoor::SiteWindow window;
    window.setConfirmation([](const QString&, int) { return false; });
    window.show();
    control<QLineEdit>(window, "folderEdit")->setText(site);
    QVERIFY(clickAndWait(window, "checkButton"));
    auto* view = control<QTableView>(window, "findingsView");
    const int rows = view->model()->rowCount();
    const QString summary = control<QLabel>(window, "summaryLabel")->text();
    const Files before = filesOf(site);
    QVERIFY(rows > 0);

    QVERIFY(clickAndWait(window, "scrambleButton"));
    QCOMPARE(filesOf(site), before);
    QCOMPARE(view->model()->rowCount(), rows);
    QCOMPARE(control<QLabel>(window, "summaryLabel")->text(), summary);
    QVERIFY(control<QPushButton>(window, "checkButton")->isEnabled());
}

void SiteWindowTest::closingDuringARunAsksStopsAndWaits()
{
    const QString site = m_work.filePath(QStringLiteral("closing"));
    QDir().mkpath(site);
    const QByteArray page =
        "<!DOCTYPE html><p>Write to jane@example.org.</p>" + QByteArray(4000, ' ');
    for (int k = 0; k < 600; ++k) {
        QFile file(
            QDir(site).filePath(QStringLiteral("page%1.html").arg(k, 3, 10, QLatin1Char('0'))));
        file.open(QIODevice::WriteOnly);
        file.write(page);
    }
    quillmoor::SiteWindow window;
    window.setConfirmation([](const QString&, int) { return true; });
    int asked = 0;
    bool answer = false;
    window.setCloseConfirmation([&] {
        ++asked;
        return answer;
    });
    window.show();
    control<QLineEdit>(window, "folderEdit")->setText(site);
    auto* progress = control<QProgressBar>(window, "progressBar");
    bool closed = false;
    connect(progress, &QProgressBar::valueChanged, &window, [&](int done) {
        if (done == 1) {
            // Asked, and kept open on No; closed on Yes once the pages in hand are done.
            QVERIFY(!window.close());
            answer = true;
            closed = window.close();
        }
    });
    QVERIFY(clickAndWait(window, "scrambleButton"));
    QCOMPARE(asked, 2);
    QVERIFY(closed);
    QVERIFY(!window.isVisible());
    int written = 0;
    for (const auto& [name, bytes] : filesOf(site)) {
        QVERIFY2(bytes == page || !bytes.contains("jane@example.org"), qPrintable(name));
        written += bytes == page ? 0 : 1;
    }
    QVERIFY(written > 0 && written < 600);
    QCOMPARE(progress->value(), written);
}

void SiteWindowTest::aDoubleClickOpensTheFileWithTheDesktopsOpener()
{
    const QString site = builtSite();
    QVERIFY(!site.isEmpty());
    Opener opener;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "open");
    quillmoor::SiteWindow window;
    window.show();
    control<QLineEdit>(window, "folderEdit")->setText(site);
    QVERIFY(clickAndWait(window, "checkButton"));
    control<QCheckBox>(window, "leftOnlyCheck")->setChecked(true);
    auto* view = control<QTableView>(window, "findingsView");
    const QRect cell = view->visualRect(view->model()->index(0, 0));
    // A double click as a mouse sends it: a press and a release, then the second press.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(opener.opened, QList<QUrl>{QUrl::fromLocalFile(QDir(site).filePath("index.html"))});
}

void SiteWindowTest::everyControlHasANameForScreenReaders()
{
    quillmoor::SiteWindow window;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Qt's own parts of a control (a table's corner button) are named by the control.
        if (widget->objectName().isEmpty() ||
            widget->objectName().startsWith(QLatin1String("qt_"))) {
            continue;
        }
        const bool named = !widget->accessibleName().isEmpty();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            QVERIFY2(named || !button->text().isEmpty(), qPrintable(button->objectName()));
        } else if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QTableView*>(widget) ||
                   qobject_cast<QProgressBar*>(widget)) {
            QVERIFY2(named, qPrintable(widget->objectName()));
        }
    }
}

// Alt and the mnemonic start each action; the confirmation takes Enter.
void SiteWindowTest::aCheckAndAScrambleNeedOnlyTheKeyboard()
{
    const QString site = builtSite();
    QVERIFY(!site.isEmpty());
    quillmoor::SiteWindow window;
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* folder = control<QLineEdit>(window, "folderEdit");
    folder->clear();
    QTest::keyClicks(folder, site);
    QCOMPARE(folder->text(), site);

    QSignalSpy finished(&window, &quillmoor::SiteWindow::runFinished);
    QTest::keySequence(&window,
                       QKeySequence::mnemonic(control<QPushButton>(window, "checkButton")->text()));
    QVERIFY(finished.wait(60'000));
    QVERIFY(control<QTableView>(window, "findingsView")->model()->rowCount() > 0);

    const Files before = filesOf(site);
    // The confirmation comes once the walk has counted the pages.
    QTimer answer;
    connect(&answer, &QTimer::timeout, &answer, [&answer] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            answer.stop();
            QTest::keyClick(dialog, Qt::Key_Return);
        }
    });
    answer.start(20);
    QTest::keySequence(
        &window, QKeySequence::mnemonic(control<QPushButton>(window, "scrambleButton")->text()));
    QVERIFY(finished.wait(60'000));
    QVERIFY(filesOf(site) != before);
}

QTEST_MAIN(SiteWindowTest)
#include "SiteWindowTest.moc"

// After a check over a real site, at the window's own size, at scale 1 and 2: no header is cut,
// the first columns are as wide as what they hold, and the last shows its words whole. A picture
// of each is kept where the output says, for a person to look at.
void SiteWindowTest::theTableShowsItsHeadersAndWordsWhole()
{
    const QString site = builtSite();
    QVERIFY(!site.isEmpty());
    quillmoor::SiteWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    control<QLineEdit>(window, "folderEdit")->setText(site);
    QVERIFY(clickAndWait(window, "checkButton"));

    // The whole table in sight once the window has grown for it: no column out of the window.
    auto* view = control<QTableView>(window, "findingsView");
    const QHeaderView* header = view->horizontalHeader();
    QTRY_VERIFY(header->length() <= view->viewport()->width());

    const QString pictures = QDir::temp().filePath(QStringLiteral("quillmoor-site-window"));
    QDir().mkpath(pictures);
    const QString picture = QDir(pictures).filePath(
        QStringLiteral("%1-scale-%2.png")
            .arg(qEnvironmentVariable("QUILLMOOR_TEST_LANGUAGE", QStringLiteral("en")),
                 qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"))));
    QVERIFY(window.grab().save(picture));
    qInfo("the window after a check: %s", qPrintable(picture));

    const bool screenWide =
        window.frameGeometry().width() >= window.screen()->availableGeometry().width();
    for (int column = 0; column < quillmoor::SiteFindingsModel::ColumnCount; ++column) {
        const QString name = view->model()->headerData(column, Qt::Horizontal).toString();
        QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column), qPrintable(name));
        // The last column's words may be elided only where the window is as wide as its screen.
        if (column != quillmoor::SiteFindingsModel::What || !screenWide) {
            QVERIFY2(header->sectionSize(column) >= widestCell(*view, column), qPrintable(name));
        }
    }
}
