#include "AddressList.h"
#include "InMemoryWindowState.h"
#include "SnippetGenerator.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

using quillmoor::TForm1;

class TForm1Test : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enterAddsAddress_data();
    void enterAddsAddress();
    void otherKeysOnlyEdit();
    void refusedAddressStaysInField_data();
    void refusedAddressStaysInField();
    void removeDeletesOnlyTheSelectedEntry();
    void scrambleFillsPaneWithTheCoresText();
    void selectAllAndCopyPutExactTextOnClipboard();
    void selectAllOnEmptyPaneChangesNothing();
    void rightClickOpensPopupWithSelectAllAboveCopy();
    void paneRejectsTyping();
    void windowCannotBeResized();
    void captionsFitTheirControls();
    void aboutOpensModallyWithSameContentEachTime();

private:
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
        QTest::sendKeyEvent(QTest::Click, email(), Qt::Key_unknown, text, {});
    }

    void type(const QString& text, Qt::Key key = Qt::Key_Return,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        typeText(text);
        QTest::keyClick(email(), key, modifiers);
    }

    QStringList entries()
    {
        QStringList texts;
        for (int row = 0; row < list()->count(); ++row) {
            texts << list()->item(row)->text();
        }
        return texts;
    }

    TForm1* m_form = nullptr;
};

void TForm1Test::init()
{
    m_form = new TForm1;
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TForm1Test::cleanup()
{
    delete m_form;
    m_form = nullptr;
}

void TForm1Test::enterAddsAddress_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("Shift+Return") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Return") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Alt+Return") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::AltModifier);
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
    QCOMPARE(entries().last(), QStringLiteral("\"j\u00e4ne\"@example.com"));
}

void TForm1Test::otherKeysOnlyEdit()
{
    typeText(QStringLiteral("jane.doe@example.orgx"));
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
    QTest::newRow("trailing space") << QStringLiteral("jane@example.com ");
    QTest::newRow("beyond Latin-1") << QStringLiteral("\"\u20ac\"@example.com");
    QTest::newRow("beyond the basic plane") << QStringLiteral("\"\U0001F600\"@example.com");
}

void TForm1Test::refusedAddressStaysInField()
{
    QFETCH(QString, address);
    type(address);
    QCOMPARE(email()->text(), address);
    QCOMPARE(list()->count(), 0);

    QTest::mouseClick(control<QPushButton>("Generate"), Qt::LeftButton);
    QCOMPARE(email()->text(), address);
    QCOMPARE(output()->toPlainText(), QString());
}

void TForm1Test::removeDeletesOnlyTheSelectedEntry()
{
    type(QStringLiteral("a@example.com"));
    type(QStringLiteral("b@example.com"));
    type(QStringLiteral("c@example.com"));
    auto* remove = control<QPushButton>("Button1");

    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(list()->count(), 3);

    const QRect middle = list()->visualItemRect(list()->item(1));
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, middle.center());
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(entries(),
             (QStringList{QStringLiteral("a@example.com"), QStringLiteral("c@example.com")}));
    QVERIFY(list()->selectedItems().isEmpty());

    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(list()->count(), 2);
}

void TForm1Test::scrambleFillsPaneWithTheCoresText()
{
    quillmoor::InMemoryWindowState reference;
    quillmoor::SnippetGenerator referenceGenerator;
    reference.setFalseAddressesWanted(true);
    reference.setEmail("jane.doe@example.org");
    quillmoor::AddClick(reference);
    reference.setEmail("\"j\xE4ne doe\"@example.com");
    referenceGenerator.GenerateClick(reference);

    type(QStringLiteral("jane.doe@example.org"));
    typeText(QStringLiteral("\"j\u00e4ne doe\"@example.com"));
    control<QCheckBox>("CheckBox1")->click();
    QTest::mouseClick(control<QPushButton>("Generate"), Qt::LeftButton);

    QCOMPARE(email()->text(), QString());
    QCOMPARE(m_form->output(), reference.output());
    QCOMPARE(output()->toPlainText(), QString::fromStdString(reference.output())
                                          .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TForm1Test::selectAllAndCopyPutExactTextOnClipboard()
{
    type(QStringLiteral("jane.doe@example.org"));
    QTest::mouseClick(control<QPushButton>("Generate"), Qt::LeftButton);
    const QString generated = QString::fromStdString(m_form->output());
    QVERIFY(generated.contains(QStringLiteral("\r\n\tvar usernames")));

    QApplication::clipboard()->clear();
    action("SelectAll1")->trigger();
    action("Copy1")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), generated);

    // A part of a line and the line end after it.
    QTextCursor cursor = output()->textCursor();
    cursor.setPosition(5);
    cursor.setPosition(generated.indexOf(QLatin1Char('\r')) + 1, QTextCursor::KeepAnchor);
    output()->setTextCursor(cursor);
    action("Copy1")->trigger();
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("Links people can click to email you: -->\r\n"));
}

void TForm1Test::selectAllOnEmptyPaneChangesNothing()
{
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
    QCOMPARE(items.at(0)->text(), QStringLiteral("Select All"));
    QCOMPARE(items.at(1)->text(), QStringLiteral("Copy"));

    QWidget* pane = output()->viewport();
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
    const std::string before = m_form->output();
    output()->setFocus();
    QTest::keyClicks(output(), QStringLiteral("typed"));
    QTest::keyClick(output(), Qt::Key_Delete);
    QTest::keyClick(output(), Qt::Key_Return);
    QCOMPARE(m_form->output(), before);
}

void TForm1Test::windowCannotBeResized()
{
    const QSize size = m_form->size();
    QCOMPARE(m_form->minimumSize(), size);
    QCOMPARE(m_form->maximumSize(), size);
    QCOMPARE(m_form->centralWidget()->size(), QSize(300, 376));
    QVERIFY(!(m_form->windowFlags() & Qt::WindowMaximizeButtonHint));

    m_form->resize(size + QSize(100, 100));
    QCOMPARE(m_form->size(), size);
    m_form->showMaximized();
    QTRY_COMPARE(m_form->size(), size);
    m_form->showNormal();
    // As the X server does for a tool that resizes the window where no window manager runs.
    m_form->windowHandle()->resize(size + QSize(200, 200));
    QTRY_COMPARE(m_form->size(), size);
    QTRY_COMPARE(m_form->windowHandle()->size(), size);
}

void TForm1Test::captionsFitTheirControls()
{
    for (QLabel* label : m_form->findChildren<QLabel*>()) {
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->objectName()));
        const auto siblings =
            label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QWidget* other : siblings) {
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
        QVERIFY2(textWidth + 8 <= button->width(), qPrintable(button->objectName()));
    }
}

void TForm1Test::aboutOpensModallyWithSameContentEachTime()
{
    quillmoor::TAboutBox aboutBox(m_form);
    m_form->setAboutBox(&aboutBox);

    QStringList seen;
    for (int time = 0; time < 2; ++time) {
        QString content;
        QTimer::singleShot(0, this, [&content] {
            QWidget* modal = QApplication::activeModalWidget();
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
        QVERIFY(!aboutBox.isVisible());
        seen << content;
    }
    QVERIFY(seen.first().startsWith(QStringLiteral("About|")));
    QVERIFY(seen.first().contains(QStringLiteral("|Version: 1.0.1.1")));
    QCOMPARE(seen.last(), seen.first());
}

QTEST_MAIN(TForm1Test)
#include "TForm1Test.moc"
