// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "TestLanguage.h"

#include "Colours.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

using quillmoor::TForm1;
using quillmoor::testing::shown;

// Drives a live TForm1 window with synthetic key, mouse and context menu events and checks what
// its controls, its generated text and the clipboard then hold. Qt Test calls initTestCase once,
// then wraps each test function, and each row of its data table, in init and cleanup, so no list
// entry or pane text carries over from one case to the next. A slot ending in _data fills the
// table for the slot of the same name without that ending. Tests reach the controls by object name
// through the helpers below, which need the window that init stores in m_form. The clipboard is
// shared by the whole process, so tests that read it first clear or set it.
class TForm1Test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layoutMatchesTheDesign_data();
    void layoutMatchesTheDesign();
    void tabVisitsTheControlsInOrder();
    void controlsAreNamedForAssistiveTechnology_data();
    void controlsAreNamedForAssistiveTechnology();
    void attributionReadsFromItsLeftEdge();
    void aboutMenuUsesTheMenuBarsFont();
    void f10OpensTheAboutMenu();
    void titleStaysLegibleOnADarkPalette();
    void enterAddsAddress_data();
    void enterAddsAddress();
    void otherKeysOnlyEdit();
    void refusedAddressStaysInField_data();
    void refusedAddressStaysInField();
    void duplicateIsRefusedAndFieldEmptied();
    void buttonPressGivesTheFieldBackTheCursor_data();
    void buttonPressGivesTheFieldBackTheCursor();
    void removeDeletesOnlyTheSelectedEntry();
    void scrambleFillsPaneWithTheText();
    void secondScrambleContinuesTheFalseAddresses();
    void selectAllAndCopyPutExactTextOnClipboard();
    void keyboardSelectsAndCopiesTheText();
    void selectAllOnEmptyPaneChangesNothing();
    void rightClickOpensPopupWithSelectAllAboveCopy();
    void paneRejectsTyping();
    void windowCannotBeResized();
    void captionsFitTheirControls();
    void aboutOpensModallyWithSameContentEachTime();

private:
    // Searches the whole child tree of m_form for both type and object name, so a control that
    // changes its class is reported as missing too. It ends the run through qFatal because QVERIFY
    // returns without a value and cannot stand in a function that returns a pointer.
    template <typename T> T* control(const char* name)
    {
        auto* found = m_form->findChild<T*>(QString::fromLatin1(name));
        if (found == nullptr) {
            qFatal("no control %s", name);
        }
        return found;
    }
    QLineEdit* email() { return control<QLineEdit>("Email"); }
    QListWidget* list() { return control<QListWidget>("ListBox1"); }
    QPlainTextEdit* output() { return control<QPlainTextEdit>("Output"); }
    QMenu* popup() { return control<QMenu>("Outputpopup"); }
    QAction* action(const char* name) { return control<QAction>(name); }

    // One key event that carries the whole text, as an input method sends it; unlike
    // QTest::keyClicks, this also takes characters beyond ASCII.
    void typeText(const QString& text)
    {
        // The text goes in at the cursor and the field is not cleared first, so whatever it
        // already holds stays around the new text.
        QTest::sendKeyEvent(QTest::Click, email(), Qt::Key_unknown, text, {});
    }

    // Types the text and then submits it with the given key. Calls can follow one another as long
    // as each address is accepted or is a duplicate, since both empty the field; after a refused
    // address the next text would join the old one.
    void type(const QString& text, Qt::Key key = Qt::Key_Return,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        typeText(text);
        QTest::keyClick(email(), key, modifiers);
    }

    static QString golden(const char* name)
    {
        // Opened without QIODevice::Text so that the line ends arrive exactly as stored, and
        // decoded as Latin-1 so that each byte becomes one character.
        QFile file(QStringLiteral(QUILLMOOR_GOLDEN_DIR "/") + QString::fromLatin1(name));
        if (!file.open(QIODevice::ReadOnly)) {
            qFatal("missing golden file %s", name);
        }
        return QString::fromLatin1(file.readAll());
    }

    // Texts of the list in row order, so comparing them checks the order as well as the content.
    QStringList entries()
    {
        QStringList texts;
        for (int row = 0; row < list()->count(); ++row) {
            texts << list()->item(row)->text();
        }
        return texts;
    }

    // Owned by the test: made in init, deleted in cleanup and null in between, when the helpers
    // must not be called.
    TForm1* m_form = nullptr;
};

void TForm1Test::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, so none of them runs without the
    // language.
    QVERIFY(quillmoor::testing::installTestLanguage());
}

void TForm1Test::init()
{
    m_form = new TForm1;
    m_form->show();
    // Exposed means drawn on screen, not active. Tests that depend on keyboard focus also wait for
    // the window to become active.
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TForm1Test::cleanup()
{
    delete m_form;
    m_form = nullptr;
}

// The window's design: every control with its kind, place and size in the client area, and its
// text. A label whose caption does not fit in the stand-in font grows to the right.
void TForm1Test::layoutMatchesTheDesign_data()
{
    // The column names and types have to match the QFETCH lines of the test, which look them up by
    // name at run time.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("mayGrow");

    const auto row = [](const char* name, const char* kind, QRect geometry, const char* text,
                        bool mayGrow = false) {
        // The row's name is also the control's object name; the test passes the current data tag
        // to control.
        QTest::newRow(name) << QString::fromLatin1(kind) << geometry << shown("TForm1", text)
                            << mayGrow;
    };
    // There is little room to grow: the label starts at x 8 and Email at x 40, so at most 32
    // pixels of width fit before captionsFitTheirControls reports an overlap.
    row("Label1", "QLabel", {8, 11, 28, 13}, "Email:", true);
    row("Email", "QLineEdit", {40, 8, 201, 21}, "");
    row("Add", "QPushButton", {248, 9, 35, 17}, "Add");
    row("ListBox1", "QListWidget", {8, 32, 281, 105}, "");
    row("Button1", "QPushButton", {8, 140, 137, 25}, "Remove selected address");
    row("Generate", "QPushButton", {152, 140, 137, 25}, "Scramble addresses");
    row("Output", "QPlainTextEdit", {8, 168, 281, 129}, "");
    row("CheckBox1", "QCheckBox", {8, 304, 281, 17},
        "In addition, generate a list of false email addresses");
    row("Label3", "QLabel", {8, 322, 246, 38}, "Quillmoor");
    row("Label2", "QLabel", {200, 363, 91, 13}, "by Fenwright");
}

void TForm1Test::layoutMatchesTheDesign()
{
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, mayGrow);

    auto* widget = control<QWidget>(QTest::currentDataTag());
    // inherits also accepts subclasses, so a control may be a specialised version of the listed
    // kind.
    QVERIFY(widget->inherits(qPrintable(kind)));
    // Geometry is relative to the parent, so the rectangles count from the client area below the
    // menu bar only if the parent is the central widget.
    QCOMPARE(widget->parentWidget(), m_form->centralWidget());
    // A translation may take room from the address field: the design is English's, and
    // TranslationsTest holds every language's captions to their boxes.
    if (quillmoor::testing::inEnglish() && mayGrow) {
        QCOMPARE(widget->x(), geometry.x());
        QCOMPARE(widget->y(), geometry.y());
        QCOMPARE(widget->height(), geometry.height());
        QVERIFY(widget->width() >= geometry.width());
    } else if (quillmoor::testing::inEnglish()) {
        QCOMPARE(widget->geometry(), geometry);
    }
    // Push buttons and the check box share the QAbstractButton branch. The list and the text pane
    // match no branch and leave the caption empty.
    QString caption;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        caption = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        caption = button->text();
    } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        caption = field->text();
    }
    QCOMPARE(caption, text);
}

void TForm1Test::tabVisitsTheControlsInOrder()
{
    // QApplication::focusWidget is null until the window is active, and the loop below
    // dereferences it.
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    list()->setFocus();
    QStringList visited;
    // Seven controls take the focus, and the eighth name recorded shows that Tab wraps round to
    // the list. Each name is noted before its key press, so the last press has no effect on the
    // result. Output is among the stops, so Tab must leave the pane instead of acting inside it.
    for (int press = 0; press < 8; ++press) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, (QStringList{"ListBox1", "Email", "Add", "Output", "Button1", "Generate",
                                   "CheckBox1", "ListBox1"}));
}

void TForm1Test::controlsAreNamedForAssistiveTechnology_data()
{
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    // The field has no caption of its own; its expected name is the text of the label beside it.
    QTest::newRow("Email") << QAccessible::EditableText << shown("TForm1", "Email:");
    QTest::newRow("Add") << QAccessible::Button << shown("TForm1", "Add");
    // The list shows no caption in the window, so this name exists for assistive technology alone.
    // The same holds for Output below.
    QTest::newRow("ListBox1") << QAccessible::List << shown("TForm1", "Addresses");
    QTest::newRow("Button1") << QAccessible::Button << shown("TForm1", "Remove selected address");
    QTest::newRow("Generate") << QAccessible::Button << shown("TForm1", "Scramble addresses");
    QTest::newRow("Output") << QAccessible::EditableText << shown("TForm1", "Generated text");
    QTest::newRow("CheckBox1") << QAccessible::CheckBox
                               << shown("TForm1",
                                        "In addition, generate a list of false email addresses");
}

void TForm1Test::controlsAreNamedForAssistiveTechnology()
{
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(control<QWidget>(QTest::currentDataTag()));
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

void TForm1Test::attributionReadsFromItsLeftEdge()
{
    auto* attribution = control<QLabel>("Label2");
    // The alignment combines horizontal and vertical flags, so the left bit is tested by itself
    // and the vertical setting stays free.
    QVERIFY(attribution->alignment() & Qt::AlignLeft);
}

void TForm1Test::aboutMenuUsesTheMenuBarsFont()
{
    // QFontInfo describes the font that was really picked after matching, where QFont would give
    // back just the request.
    const QFontInfo menu(control<QMenu>("About1")->font());
    const QFontInfo bar(control<QMenuBar>("MainMenu1")->font());
    QCOMPARE(menu.family(), bar.family());
    QCOMPARE(menu.pixelSize(), bar.pixelSize());
    // Without a fixed size, the two comparisons above would also pass if both fonts were wrong in
    // the same way.
    QCOMPARE(menu.pixelSize(), 11);
}

void TForm1Test::titleStaysLegibleOnADarkPalette()
{
    auto* title = control<QLabel>("Label3");
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x80));

    QPalette dark = m_form->palette();
    dark.setColor(QPalette::Window, QColor(0x31, 0x36, 0x3b));
    dark.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
    m_form->setPalette(dark);
    // Read straight after setPalette with no event loop in between, so the title has to adapt its
    // colour before that call returns.
    const QColor drawn = title->palette().color(QPalette::WindowText);
    // The plain navy checked above would fail here: by the usual WCAG formula it reaches only
    // about 1.3 against this background, so the title must turn lighter.
    QVERIFY2(quillmoor::contrastRatio(drawn, dark.color(QPalette::Window)) >= 4.5,
             qPrintable(drawn.name()));
    // Still a navy: blue above red and green.
    QVERIFY(drawn.blue() > drawn.red() && drawn.blue() > drawn.green());
}

void TForm1Test::enterAddsAddress_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("Shift+Return") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Return") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Alt+Return") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::AltModifier);
    // Qt reports the keypad key as Key_Enter with the keypad modifier, a different code from
    // Key_Return, so both need rows.
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Shift+keypad Enter")
        << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier | Qt::ShiftModifier);
}

void TForm1Test::enterAddsAddress()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    type(QStringLiteral("jane.doe@example.org"), key, modifiers);
    QCOMPARE(entries(), QStringList{QStringLiteral("jane.doe@example.org")});
    QCOMPARE(email()->text(), QString());

    // The Add button does the same.
    typeText(QStringLiteral("\"j\u00e4ne\"@example.com"));
    QTest::mouseClick(control<QPushButton>("Add"), Qt::LeftButton);
    QCOMPARE(entries().size(), 2);
    // The letter U+00E4 lies within Latin-1 and is accepted inside quotes, while the euro sign in
    // refusedAddressStaysInField is not.
    QCOMPARE(entries().last(), QStringLiteral("\"j\u00e4ne\"@example.com"));
}

void TForm1Test::otherKeysOnlyEdit()
{
    typeText(QStringLiteral("jane.doe@example.orgx"));
    // Backspace removes the final x, Home puts the cursor at the start, Escape must leave the text
    // alone, and Shift+Space then inserts a space in front. The result is the address with one
    // leading space and an empty list.
    QTest::keyClick(email(), Qt::Key_Backspace);
    QTest::keyClick(email(), Qt::Key_Home);
    QTest::keyClick(email(), Qt::Key_Escape);
    QTest::keyClick(email(), Qt::Key_Space, Qt::ShiftModifier);
    QCOMPARE(list()->count(), 0);
    QCOMPARE(email()->text(), QStringLiteral(" jane.doe@example.org"));
}

void TForm1Test::refusedAddressStaysInField_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("no top level") << QStringLiteral("jane@localhost");
    // The field's text is judged as typed; a stray space is not trimmed away to make the address
    // acceptable.
    QTest::newRow("trailing space") << QStringLiteral("jane@example.com ");
    QTest::newRow("beyond Latin-1") << QStringLiteral("\"\u20ac\"@example.com");
    // This character takes two UTF-16 units in a QString, which exercises surrogate pairs as well
    // as a high code point.
    QTest::newRow("beyond the basic plane") << QStringLiteral("\"\U0001F600\"@example.com");
}

void TForm1Test::refusedAddressStaysInField()
{
    QFETCH(QString, address);
    type(address);
    QCOMPARE(email()->text(), address);
    QCOMPARE(list()->count(), 0);

    // Generate takes in a pending address from the field too, so the refused text has to survive
    // this second route, and with an empty list no text may appear.
    QTest::mouseClick(control<QPushButton>("Generate"), Qt::LeftButton);
    QCOMPARE(email()->text(), address);
    QCOMPARE(output()->toPlainText(), QString());
}

void TForm1Test::duplicateIsRefusedAndFieldEmptied()
{
    type(QStringLiteral("jane.doe@example.org"));
    // A duplicate empties the field although it adds nothing, unlike a malformed address, which
    // stays there to be corrected.
    type(QStringLiteral("jane.doe@example.org"));
    QCOMPARE(entries(), QStringList{QStringLiteral("jane.doe@example.org")});
    QCOMPARE(email()->text(), QString());
    // Another letter case is another address.
    type(QStringLiteral("Jane.Doe@example.org"));
    QCOMPARE(entries().size(), 2);
}

void TForm1Test::buttonPressGivesTheFieldBackTheCursor_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Add") << QStringLiteral("Add");
    QTest::newRow("Scramble addresses") << QStringLiteral("Generate");
}

void TForm1Test::buttonPressGivesTheFieldBackTheCursor()
{
    QFETCH(QString, button);
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    typeText(QStringLiteral("jane.doe@example.org"));
    QTest::mouseClick(control<QPushButton>(qPrintable(button)), Qt::LeftButton);
    // A clicked push button can take the focus itself, so the form has to hand it back to the
    // field.
    QCOMPARE(QApplication::focusWidget(), email());

    // The next key types into the field instead of pressing the button again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // Space would press a focused button. A lone space in the field also shows that the address
    // was taken out of it first, for Generate as well as for Add.
    QCOMPARE(email()->text(), QStringLiteral(" "));
    QCOMPARE(entries(), QStringList{QStringLiteral("jane.doe@example.org")});
}

void TForm1Test::removeDeletesOnlyTheSelectedEntry()
{
    type(QStringLiteral("a@example.com"));
    type(QStringLiteral("b@example.com"));
    type(QStringLiteral("c@example.com"));
    auto* remove = control<QPushButton>("Button1");

    // Nothing is selected yet, so this press must leave all three entries in place.
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(list()->count(), 3);

    const QRect middle = list()->visualItemRect(list()->item(1));
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, middle.center());
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(entries(),
             (QStringList{QStringLiteral("a@example.com"), QStringLiteral("c@example.com")}));
    // If the selection moved on to a neighbour, the next press would delete an entry the user
    // never picked.
    QVERIFY(list()->selectedItems().isEmpty());

    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(list()->count(), 2);
}

void TForm1Test::scrambleFillsPaneWithTheText()
{
    type(QStringLiteral("abc@example.com"));
    type(QStringLiteral("Mixed_Case-9@sub.example.co.uk"));
    // Left in the field without Return, so the expected text with three addresses appears only if
    // Generate adds this one itself.
    typeText(QStringLiteral("a~#@c.com"));
    control<QCheckBox>("CheckBox1")->click();
    QTest::mouseClick(control<QPushButton>("Generate"), Qt::LeftButton);

    const QString expected = golden("three-addresses-with-false-addresses.txt");
    QCOMPARE(email()->text(), QString());
    // output() is read as UTF-8 and the golden file as Latin-1; the two decodings agree for ASCII
    // text.
    QCOMPARE(QString::fromStdString(m_form->output()), expected);
    // The pane separates lines with a bare line feed while the form's own text uses carriage
    // return and line feed, so the expected text is converted. It is copied first because replace
    // changes the string in place.
    QCOMPARE(output()->toPlainText(),
             QString(expected).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TForm1Test::secondScrambleContinuesTheFalseAddresses()
{
    type(QStringLiteral("abc@example.com"));
    auto* generate = control<QPushButton>("Generate");
    control<QCheckBox>("CheckBox1")->click();
    QTest::mouseClick(generate, Qt::LeftButton);
    const QString first = output()->toPlainText();
    QTest::mouseClick(generate, Qt::LeftButton);
    const QString second = output()->toPlainText();

    const QString falseBlock = QStringLiteral("<!-- Below is a list of false email addresses\n");
    // A fixed string can be expected here although an earlier test may have produced such a block:
    // the sequence starts afresh with each new window and advances only within it.
    QVERIFY(first.contains(falseBlock + QStringLiteral("abSmrGukx0@f3eQdsUwMu.com\n")));
    QVERIFY(first.endsWith(QStringLiteral("\naCAMmUPE4N@KlxU6SJsAg.com\n-->")));
    // The second block starts with the 27th address of the sequence.
    QVERIFY(second.contains(falseBlock + QStringLiteral("vw0AVGK_wf@yrVoye657n.com\n")));
    // The part before the false block depends on the list alone, so a repeated press must give the
    // same text there.
    QCOMPARE(second.left(second.indexOf(falseBlock)), first.left(first.indexOf(falseBlock)));

    // A second click clears the box again; the text must then end with the script and carry no
    // false block.
    control<QCheckBox>("CheckBox1")->click();
    QTest::mouseClick(generate, Qt::LeftButton);
    QVERIFY(output()->toPlainText().endsWith(QStringLiteral("//-->\n</script>\n")));
    QVERIFY(!output()->toPlainText().contains(falseBlock));
}

void TForm1Test::selectAllAndCopyPutExactTextOnClipboard()
{
    type(QStringLiteral("jane.doe@example.org"));
    QTest::mouseClick(control<QPushButton>("Generate"), Qt::LeftButton);
    const QString generated = QString::fromStdString(m_form->output());
    // Makes sure there are CRLF line ends to preserve; otherwise the clipboard comparison below
    // would prove nothing about them.
    QVERIFY(generated.contains(QStringLiteral("\r\n\tvar usernames")));

    // Cleared so that text left from before cannot make the comparison pass.
    QApplication::clipboard()->clear();
    action("SelectAll1")->trigger();
    action("Copy1")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), generated);

    // A part of a line and the line end after it.
    QTextCursor cursor = output()->textCursor();
    cursor.setPosition(5);
    // The pane counts a line end as one position and no line end comes before this one, so the
    // index in the CRLF text is also the pane's position. Adding 1 takes in the line end, which
    // must reach the clipboard as two characters.
    cursor.setPosition(generated.indexOf(QLatin1Char('\r')) + 1, QTextCursor::KeepAnchor);
    output()->setTextCursor(cursor);
    action("Copy1")->trigger();
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("Links people can click to email you: -->\r\n"));
}

void TForm1Test::keyboardSelectsAndCopiesTheText()
{
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    type(QStringLiteral("jane.doe@example.org"));
    QTest::mouseClick(control<QPushButton>("Generate"), Qt::LeftButton);
    QApplication::clipboard()->clear();

    // Pressing Generate returned the focus to the address field, so the pane has to be focused
    // explicitly.
    output()->setFocus();
    QTest::keyClick(output(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(output(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), golden("one-address.txt"));

    // The Menu key reaches the focused control as a context menu request from the keyboard.
    const QPoint caret = output()->cursorRect().center();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, caret, output()->mapToGlobal(caret));
    // sendEvent returns after the handler is done, so the popup has to open without running an
    // event loop of its own; otherwise the test would hang here.
    QApplication::sendEvent(output(), &menuKey);
    QTRY_VERIFY(popup()->isVisible());
    popup()->close();
}

void TForm1Test::selectAllOnEmptyPaneChangesNothing()
{
    // Known content instead of an empty clipboard, so that a copy with nothing selected would be
    // noticed if it overwrote it.
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    action("SelectAll1")->trigger();
    action("Copy1")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    QCOMPARE(output()->toPlainText(), QString());
}

void TForm1Test::rightClickOpensPopupWithSelectAllAboveCopy()
{
    const QList<QAction*> items = popup()->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0)->text(), shown("TForm1", "Select All"));
    QCOMPARE(items.at(1)->text(), shown("TForm1", "Copy"));

    QWidget* pane = output()->viewport();
    // A point near the lower right corner, in viewport coordinates. The pane is still empty, so
    // the popup must open without any text under the pointer.
    const QPoint where(pane->width() - 20, pane->height() - 10);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, where, pane->mapToGlobal(where));
    QApplication::sendEvent(pane, &rightClick);
    QTRY_VERIFY(popup()->isVisible());
    popup()->close();
}

void TForm1Test::paneRejectsTyping()
{
    type(QStringLiteral("jane.doe@example.org"));
    QTest::mouseClick(control<QPushButton>("Generate"), Qt::LeftButton);
    // A copy, so later changes to the form's text cannot alter what it is compared with.
    const std::string before = m_form->output();
    output()->setFocus();
    QTest::keyClicks(output(), QStringLiteral("typed"));
    // Delete and Return are tried as well as letters, since they edit the text without inserting a
    // visible character.
    QTest::keyClick(output(), Qt::Key_Delete);
    QTest::keyClick(output(), Qt::Key_Return);
    QCOMPARE(m_form->output(), before);
}

void TForm1Test::windowCannotBeResized()
{
    const QSize size = m_form->size();
    QCOMPARE(m_form->minimumSize(), size);
    QCOMPARE(m_form->maximumSize(), size);
    // The client area without the menu bar. Label2, at y 363 and 13 high, ends exactly at its
    // lower edge, 376.
    QCOMPARE(m_form->centralWidget()->size(), QSize(300, 376));
    QVERIFY(!(m_form->windowFlags() & Qt::WindowMaximizeButtonHint));

    m_form->resize(size + QSize(100, 100));
    QCOMPARE(m_form->size(), size);
    m_form->showMaximized();
    // Maximizing goes through the window system and takes effect later, so the size is polled,
    // whereas resize above is limited at once.
    QTRY_COMPARE(m_form->size(), size);
    m_form->showNormal();
    // As the X server does for a tool that resizes the window where no window manager runs.
    m_form->windowHandle()->resize(size + QSize(200, 200));
    QTRY_COMPARE(m_form->size(), size);
    // The widget and the native window beneath it keep separate sizes, so both have to come back
    // to the fixed one.
    QTRY_COMPARE(m_form->windowHandle()->size(), size);
}

void TForm1Test::captionsFitTheirControls()
{
    for (QLabel* label : m_form->findChildren<QLabel*>()) {
        // sizeHint is the room the whole caption needs in the current font and language, so a
        // wider hint means cut-off text.
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->objectName()));
        const auto siblings =
            label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QWidget* other : siblings) {
            // A rectangle intersects itself, so the label is skipped. Controls that merely touch
            // pass: a label at x 8 with width 32 ends at pixel 39 and clears one starting at 40.
            QVERIFY2(other == label || !label->geometry().intersects(other->geometry()),
                     qPrintable(label->objectName() + " overlaps " + other->objectName()));
        }
    }
    for (QCheckBox* box : m_form->findChildren<QCheckBox*>()) {
        QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(box->objectName()));
    }
    // A button's text needs a few pixels of margin on either side to stand clear of its frame.
    for (QPushButton* button : m_form->findChildren<QPushButton*>()) {
        const int textWidth = button->fontMetrics().horizontalAdvance(button->text());
        // That is 4 pixels on each side; Add, 35 pixels wide in the English design, leaves 27 for
        // its text.
        QVERIFY2(textWidth + 8 <= button->width(), qPrintable(button->objectName()));
    }
}

// Whatever the widget style, and without any item showing a shortcut.
void TForm1Test::f10OpensTheAboutMenu()
{
    auto* about = control<QMenu>("About1");
    QTest::keyClick(email(), Qt::Key_F10);
    QTRY_VERIFY(about->isVisible());
    // The menu opens with no entry highlighted; the first Down then has to land on About2.
    QCOMPARE(about->activeAction(), nullptr);
    QTest::keyClick(about, Qt::Key_Down);
    QCOMPARE(about->activeAction(), action("About2"));
    QVERIFY(action("About2")->shortcut().isEmpty());
    QTest::keyClick(about, Qt::Key_Escape);
    QTRY_VERIFY(!about->isVisible());
}

void TForm1Test::aboutOpensModallyWithSameContentEachTime()
{
    // A child of the form but living on the stack: it is destroyed when the test returns and
    // leaves the form's children then, so cleanup does not delete it a second time.
    quillmoor::TAboutBox aboutBox(m_form);
    m_form->setAboutBox(&aboutBox);

    QStringList seen;
    for (int time = 0; time < 2; ++time) {
        QString content;
        // Has to be queued before the trigger below, which blocks while the modal box is open. The
        // timer fires inside the box's own event loop, reads the box and closes it with Return.
        QTimer::singleShot(0, this, [&content] {
            QWidget* modal = QApplication::activeModalWidget();
            // With no modal box open the content stays empty, and the checks after the loop fail.
            if (modal == nullptr) {
                return;
            }
            content = modal->windowTitle();
            for (const QLabel* label : modal->findChildren<QLabel*>()) {
                content += QLatin1Char('|') + label->text();
            }
            QTest::keyClick(modal, Qt::Key_Return);
        });
        action("About2")->trigger();
        // By the time the trigger returns the box must be hidden again, ready to be opened for the
        // second pass.
        QVERIFY(!aboutBox.isVisible());
        seen << content;
    }
    // The content is the title followed by each label after a bar, so the bar here pins the whole
    // title and not just its beginning.
    QVERIFY(seen.first().startsWith(shown("TAboutBox", "About") + QLatin1Char('|')));
    QVERIFY(seen.first().contains(QLatin1Char('|') + shown("TAboutBox", "Version: 1.0.1.1")));
    // Comparing the passes means something only because the first is already known to hold real
    // content; two empty strings would match as well.
    QCOMPARE(seen.last(), seen.first());
}

// Supplies main with a QApplication, which widgets need. The moc output is included after it
// because a Q_OBJECT class declared in a source file needs its generated code in the same
// translation unit.
QTEST_MAIN(TForm1Test)
#include "TForm1Test.moc"
