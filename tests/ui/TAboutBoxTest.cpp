// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "TestLanguage.h"

#include "Colours.h"
#include "Unit2.h"
#include "WebPageOpener.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The desktop's opener, xdg-open, stands in as a script on the PATH that notes the address it
// was given and ends with the status a real one would.
class TAboutBoxTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, then init and cleanup around every test, and around every
    // row of a test with data.
    void initTestCase();
    void init();
    void cleanup();

    void layoutMatchesTheDesign_data();
    void layoutMatchesTheDesign();
    void tabReachesTheLink();
    void controlsAreNamedForAssistiveTechnology_data();
    void controlsAreNamedForAssistiveTechnology();
    void linkIsDrawnInTheDialogsFont();
    void linkOpensProductPageAndBoxStaysOpen_data();
    void linkOpensProductPageAndBoxStaysOpen();
    void failedOpenShowsOneMessageAndBoxStaysOpen_data();
    void failedOpenShowsOneMessageAndBoxStaysOpen();
    void enterPressesOk();
    void enterAfterClickingTheLinkPressesOk();
    void boxIsCentredOnTheScreen();
    void linkStaysLegibleOnADarkPalette_data();
    void linkStaysLegibleOnADarkPalette();

private:
    // Looked up by object name at each call, because every row gets a new box and a kept pointer
    // would dangle.
    QLabel* link() { return m_box->findChild<QLabel*>(QStringLiteral("Label1")); }
    QPushButton* ok() { return m_box->findChild<QPushButton*>(QStringLiteral("OKButton")); }
    void installOpener(int exitStatus);
    QByteArray openedAddress() const;
    QList<QMessageBox*> visibleMessageBoxes() const;

    // Owner of each box, kept for the whole run. cleanup deletes the box itself, so none is left
    // for this window to destroy.
    QWidget m_mainWindow;
    quillmoor::TAboutBox* m_box = nullptr;
    // The only directory on the PATH while a row runs. It is shared by all rows, which is why
    // cleanup empties it.
    QTemporaryDir m_binDir;
    QByteArray m_savedPath;
};

void TAboutBoxTest::initTestCase()
{
    // A failure here makes Qt Test skip all the tests, rather than compare captions in the wrong
    // language.
    QVERIFY(quillmoor::testing::installTestLanguage());
}

// Builds the same start for each row: a PATH with no opener on it, and a visible box with its
// owner behind it. A test that needs an opener installs one itself.
void TAboutBoxTest::init()
{
    m_savedPath = qgetenv("PATH");
    QVERIFY(m_binDir.isValid());
    // Replaces the PATH instead of extending it, so a real xdg-open on the machine is never found
    // and no browser opens during the tests.
    qputenv("PATH", QFile::encodeName(m_binDir.path()));

    // A main window in the screen's corner, as the About box's owner.
    m_mainWindow.setGeometry(0, 0, 308, 427);
    m_mainWindow.show();
    m_box = new quillmoor::TAboutBox(&m_mainWindow);
    m_box->show();
    // Tests send clicks and read positions at once, so the window must really be on the screen
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(m_box));
}

void TAboutBoxTest::cleanup()
{
    // A row that failed midway may have left its message open, where the next row would count it
    // as its own.
    for (QMessageBox* box : visibleMessageBoxes()) {
        box->close();
    }
    delete m_box;
    m_box = nullptr;
    qputenv("PATH", m_savedPath);
    // An opener left over would break the row that needs none: the row before it installs a script
    // ending with status 3. Removing a file that is not there does no harm.
    QFile::remove(m_binDir.filePath(QStringLiteral("xdg-open")));
    QFile::remove(m_binDir.filePath(QStringLiteral("opened")));
}

// Writes an executable script named xdg-open into the directory on the PATH. It stores its first
// argument in the file "opened", which openedAddress reads back, and ends with the status given.
void TAboutBoxTest::installOpener(int exitStatus)
{
    QFile script(m_binDir.filePath(QStringLiteral("xdg-open")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // arg() replaces only a percent sign followed by a digit, so the shell's %s stays as it is.
    // With status 3 the last line becomes "exit 3". printf adds no line break, so the noted
    // address can be compared exactly.
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n")
                     .arg(m_binDir.filePath(QStringLiteral("opened")))
                     .arg(exitStatus)
                     .toUtf8());
    // Closing writes out what is buffered, and Linux refuses to run a file that is still open for
    // writing.
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// Empty when there is no note, which is the case as long as the script has not run.
QByteArray TAboutBoxTest::openedAddress() const
{
    QFile opened(m_binDir.filePath(QStringLiteral("opened")));
    return opened.open(QIODevice::ReadOnly) ? opened.readAll() : QByteArray();
}

// A message box is a top-level window even when it has a parent, so this finds it whoever owns it.
// Hidden ones are left out, since a closed box may still exist for a while.
QList<QMessageBox*> TAboutBoxTest::visibleMessageBoxes() const
{
    QList<QMessageBox*> boxes;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
            boxes << box;
        }
    }
    return boxes;
}

// The dialog's design: every item with its kind, place and size (inside the panel for all but
// the panel and OK), and its text. A centred label whose text does not fit in the stand-in font
// grows equally on both sides, a left-aligned one to the right.
void TAboutBoxTest::layoutMatchesTheDesign_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("mayGrow");

    // The row's name is also the widget's object name, by which the test finds it. The English
    // text goes through shown() to become the caption expected in the test's language.
    const auto row = [](const char* name, const char* kind, const char* parent, QRect geometry,
                        const char* text, bool mayGrow = false) {
        QTest::newRow(name) << QString::fromLatin1(kind) << QString::fromLatin1(parent) << geometry
                            << quillmoor::testing::shown("TAboutBox", text) << mayGrow;
    };
    // Rectangles are x, y, width and height within the parent. The icon at 24, 24 in a panel at 8,
    // 8 thus lies at 32, 32 in the box.
    row("Panel1", "QFrame", "AboutBox", {8, 8, 281, 161}, "");
    row("ProgramIcon", "QLabel", "Panel1", {24, 24, 32, 32}, "");
    row("ProductName", "QLabel", "Panel1", {88, 16, 70, 13}, "Quillmoor", true);
    row("Version", "QLabel", "Panel1", {88, 40, 74, 13}, "Version: 1.0.1.1", true);
    row("Copyright", "QLabel", "Panel1", {88, 64, 124, 13}, "Published by Fenwright, MIT licence",
        true);
    row("Comments", "QLabel", "Panel1", {44, 92, 189, 26},
        "For more information about this product, please visit");
    row("Label1", "QLabel", "Panel1", {57, 128, 166, 13}, "https://quillmoor.example.org/", true);
    // Centred in the box's width of 298: 111 pixels remain on the left and 112 on the right of a
    // button 75 wide.
    row("OKButton", "QPushButton", "AboutBox", {111, 180, 75, 25}, "OK");
}

void TAboutBoxTest::layoutMatchesTheDesign()
{
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, mayGrow);

    auto* widget = m_box->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget != nullptr);
    // inherits() accepts subclasses too, so a control may be a specialised label or button.
    QVERIFY(widget->inherits(qPrintable(kind)));
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // The design is English's; TranslationsTest holds every language's captions to their boxes.
    if (!quillmoor::testing::inEnglish()) {
        // Captions differ in length between languages, so here a widget only has to stay within
        // its parent.
        QVERIFY(widget->parentWidget()->rect().contains(widget->geometry()));
    } else if (mayGrow) {
        QCOMPARE(widget->y(), geometry.y());
        QCOMPARE(widget->height(), geometry.height());
        QVERIFY(widget->width() >= geometry.width());
        // Only rows for labels may set mayGrow, because the cast's result is used without a check.
        const auto* label = qobject_cast<QLabel*>(widget);
        if (label->alignment() & Qt::AlignHCenter) {
            // A label at x 57 and 166 wide has its centre at 139. Grown by 10 to x 52 and width
            // 176, it still has it there. One pixel is allowed because odd growth cannot be split
            // evenly.
            QVERIFY(qAbs(widget->geometry().center().x() - geometry.center().x()) <= 1);
        } else {
            QCOMPARE(widget->x(), geometry.x());
        }
    } else {
        QCOMPARE(widget->geometry(), geometry);
    }
    // Stays empty for the panel, a plain frame without text.
    QString caption;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        caption = label->text();
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        caption = button->text();
    }
    QCOMPARE(caption, text);
}

void TAboutBoxTest::tabReachesTheLink()
{
    // Without an active window there is no focus widget, and the loop below would use a null
    // pointer.
    QVERIFY(QTest::qWaitForWindowActive(m_box));
    QStringList visited;
    // The name is noted before each press, so three rounds show the start, the link and the return
    // to OK, which proves that these two are the only stops.
    for (int press = 0; press < 3; ++press) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, (QStringList{"OKButton", "Label1", "OKButton"}));
}

void TAboutBoxTest::controlsAreNamedForAssistiveTechnology_data()
{
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("Label1") << QAccessible::Link
                            << QStringLiteral("https://quillmoor.example.org/");
    QTest::newRow("OKButton") << QAccessible::Button << QStringLiteral("OK");
}

void TAboutBoxTest::controlsAreNamedForAssistiveTechnology()
{
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(
        m_box->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY(accessible != nullptr);
    // Qt reports an ordinary QLabel as static text, so the link has to announce its role itself.
    QCOMPARE(accessible->role(), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QVERIFY(accessible->state().focusable);
}

void TAboutBoxTest::linkIsDrawnInTheDialogsFont()
{
    // QFontInfo tells which font is really used, where QFont only tells which was asked for.
    const QFontInfo linkFont(link()->font());
    const QFontInfo dialogFont(m_box->font());
    QCOMPARE(linkFont.pixelSize(), 11);
    QCOMPARE(linkFont.pixelSize(), dialogFont.pixelSize());
    QCOMPARE(linkFont.family(), dialogFont.family());
    QVERIFY(linkFont.underline());
    QCOMPARE(link()->cursor().shape(), Qt::PointingHandCursor);
    // Descenders included: the text fits the label's height.
    QVERIFY(link()->fontMetrics().height() <= link()->height());
    // Pure blue under the default palette; linkStaysLegibleOnADarkPalette covers a background on
    // which it could not be read.
    QCOMPARE(link()->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0xFF));
}

void TAboutBoxTest::linkOpensProductPageAndBoxStaysOpen_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("click") << QStringLiteral("click");
    QTest::newRow("Tab, then Space") << QStringLiteral("space");
    QTest::newRow("Tab, then Enter") << QStringLiteral("enter");
    QTest::newRow("screen reader's press action") << QStringLiteral("press");
}

void TAboutBoxTest::linkOpensProductPageAndBoxStaysOpen()
{
    QFETCH(QString, how);
    installOpener(0);
    // Set up before the link is used, so that the signal cannot be missed.
    QSignalSpy opened(m_box->findChild<quillmoor::WebPageOpener*>(),
                      &quillmoor::WebPageOpener::opened);

    if (how == QLatin1String("click")) {
        QTest::mouseClick(link(), Qt::LeftButton, {}, link()->rect().center());
    } else if (how == QLatin1String("press")) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(link());
        QVERIFY(accessible->actionInterface() != nullptr);
        // The way a screen reader takes, with neither a mouse nor a key event.
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else {
        // OK holds the focus at first, so a single Tab has to reach the link.
        QVERIFY(ok()->hasFocus());
        QTest::keyClick(m_box, Qt::Key_Tab);
        QVERIFY(link()->hasFocus());
        QTest::keyClick(link(), how == QLatin1String("space") ? Qt::Key_Space : Qt::Key_Return);
    }

    // The opener is a process of its own, so the signal comes later, through the event loop. The
    // note is read only after it.
    QTRY_COMPARE(opened.count(), 1);
    QCOMPARE(openedAddress(), QByteArray("https://quillmoor.example.org/"));
    QVERIFY(m_box->isVisible());
    QVERIFY(visibleMessageBoxes().isEmpty());
}

void TAboutBoxTest::failedOpenShowsOneMessageAndBoxStaysOpen_data()
{
    QTest::addColumn<bool>("openerInstalled");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no browser set up: xdg-open ends with status 3")
        << true
        << quillmoor::testing::shown("quillmoor::WebPageOpener",
                                     "%1 found no program set up to open web pages.")
               .arg(QStringLiteral("xdg-open"));
    QTest::newRow("no xdg-open at all")
        << false
        << quillmoor::testing::shown(
               "quillmoor::WebPageOpener",
               "%1, which opens web pages on this desktop, could not be started.")
               .arg(QStringLiteral("xdg-open"));
}

void TAboutBoxTest::failedOpenShowsOneMessageAndBoxStaysOpen()
{
    QFETCH(bool, openerInstalled);
    QFETCH(QString, reason);
    if (openerInstalled) {
        installOpener(3);
    }

    QTest::mouseClick(link(), Qt::LeftButton, {}, link()->rect().center());
    // The failure, too, is reported after the click has returned, so the message has to be waited
    // for.
    QTRY_COMPARE(visibleMessageBoxes().size(), 1);
    QMessageBox* message = visibleMessageBoxes().front();
    // Both values go into one arg() call, which fills %1 and %2 together; a percent sign inside
    // the address or the reason is then not taken for a place to fill.
    QCOMPARE(message->text(),
             quillmoor::testing::shown("quillmoor::TAboutBox", "Could not open %1: %2")
                 .arg(QStringLiteral("https://quillmoor.example.org/"), reason));
    QCOMPARE(message->icon(), QMessageBox::Critical);

    // Closing the message must not take the About box with it.
    message->accept();
    QTRY_VERIFY(visibleMessageBoxes().isEmpty());
    QVERIFY(m_box->isVisible());
}

void TAboutBoxTest::enterPressesOk()
{
    QSignalSpy accepted(m_box, &QDialog::accepted);
    // The key goes to the dialog and not to the button, so this passes only if the dialog hands
    // Enter on to OK.
    QTest::keyClick(m_box, Qt::Key_Return);
    QCOMPARE(accepted.count(), 1);
    QVERIFY(!m_box->isVisible());
    QCOMPARE(m_box->result(), int(QDialog::Accepted));
}

// A click opens the page and leaves the focus where it was, so that Enter, delivered where the
// keyboard's focus is, closes the box instead of opening the page a second time.
void TAboutBoxTest::enterAfterClickingTheLinkPressesOk()
{
    // Ends with status 0, so no error message comes up to take the focus.
    installOpener(0);
    QSignalSpy opened(m_box->findChild<quillmoor::WebPageOpener*>(),
                      &quillmoor::WebPageOpener::opened);
    QSignalSpy accepted(m_box, &QDialog::accepted);
    QTest::mouseClick(link(), Qt::LeftButton, {}, link()->rect().center());
    QTRY_COMPARE(opened.count(), 1);
    QVERIFY(!link()->hasFocus());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(accepted.count(), 1);
    QVERIFY(!m_box->isVisible());
    QCOMPARE(opened.count(), 1);
}

void TAboutBoxTest::boxIsCentredOnTheScreen()
{
    QCOMPARE(m_box->size(), QSize(298, 213));
    // Equal limits mean that the user cannot resize the box.
    QCOMPARE(m_box->minimumSize(), m_box->maximumSize());
    QCOMPARE(m_box->windowTitle(), quillmoor::testing::shown("TAboutBox", "About"));

    const QPoint screenCentre = m_box->screen()->availableGeometry().center();
    // The frame is measured, title bar included. The two pixels, summed over both axes, leave room
    // for rounding when a centre falls between pixels.
    QVERIFY((m_box->frameGeometry().center() - screenCentre).manhattanLength() <= 2);
    // Shows that the box is centred on the screen and not over its owner, whose centre is near
    // 153, 213. On a screen of 800 by 600 the box spans about x 251 to 548, well clear of it.
    QVERIFY(!m_box->frameGeometry().contains(m_mainWindow.geometry().center()));

    // And again when it is shown the next time, wherever it was moved to.
    m_box->hide();
    // Moved while hidden, so only a position worked out anew at each showing brings it back to the
    // centre.
    m_box->move(0, 0);
    m_box->show();
    QVERIFY((m_box->frameGeometry().center() - screenCentre).manhattanLength() <= 2);
}

void TAboutBoxTest::linkStaysLegibleOnADarkPalette_data()
{
    QTest::addColumn<QColor>("paletteLink");
    QTest::addColumn<bool>("paletteLinkKept");
    // By the usual WCAG formula this colour has a contrast of about 4.9 to 1 with the dark window
    // colour below, and the next row's about 4.0 to 1: one on each side of the 4.5 the test asks
    // for.
    QTest::newRow("palette's link colour legible") << QColor(0x3d, 0xae, 0xe9) << true;
    QTest::newRow("palette's link colour too dark too") << QColor(0x1d, 0x99, 0xf3) << false;
}

void TAboutBoxTest::linkStaysLegibleOnADarkPalette()
{
    QFETCH(QColor, paletteLink);
    QFETCH(bool, paletteLinkKept);
    QPalette dark = m_box->palette();
    dark.setColor(QPalette::Window, QColor(0x31, 0x36, 0x3b));
    dark.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::Link, paletteLink);
    // The link has to follow the new palette at once, as its colour is read next without running
    // the event loop.
    m_box->setPalette(dark);

    // What the screen shows: 8 bits a channel.
    const QColor drawn = link()->palette().color(QPalette::WindowText);
    // QColor holds 16 bits a channel and compares them all. A colour with finer steps would be
    // rounded on the screen, perhaps to just below the contrast computed for it, so the drawn
    // colour must equal its 8-bit form.
    const QColor shown(drawn.red(), drawn.green(), drawn.blue());
    QCOMPARE(drawn, shown);
    QVERIFY2(quillmoor::contrastRatio(shown, dark.color(QPalette::Window)) >= 4.5,
             qPrintable(shown.name()));
    // Checked both ways: a legible link colour must not be replaced, and one that is too dark must
    // not be kept.
    QCOMPARE(drawn == paletteLink, paletteLinkKept);
}

// Makes the QApplication before the test object, which the QWidget member needs: no widget can be
// built without one.
QTEST_MAIN(TAboutBoxTest)
#include "TAboutBoxTest.moc"
