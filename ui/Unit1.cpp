// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "Unit1.h"

#include "AddressList.h"
#include "Colours.h"
#include "Fonts.h"
#include "TextConversion.h"
#include "Unit2.h"

#include <QAction>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QScreen>
#include <QWindow>

namespace quillmoor {

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/icons/org.example.Quillmoor.svg")));

    Outputpopup = new QMenu(this);
    Outputpopup->setObjectName(QStringLiteral("Outputpopup"));
    Outputpopup->addAction(SelectAll1);
    Outputpopup->addAction(Copy1);
    applyFonts();
    applyTitleColour();

    Email->installEventFilter(this);
    connect(Add, &QPushButton::clicked, this, &TForm1::AddClick);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Generate, &QPushButton::clicked, this, &TForm1::GenerateClick);
    connect(Output, &QWidget::customContextMenuRequested, this, &TForm1::showOutputpopup);
    connect(SelectAll1, &QAction::triggered, this, &TForm1::SelectAll1Click);
    connect(Copy1, &QAction::triggered, this, &TForm1::Copy1Click);
    connect(About2, &QAction::triggered, this, &TForm1::About2Click);
    addMenuBarKey();

    fixSize();
}

TForm1::~TForm1() = default;

void TForm1::setAboutBox(TAboutBox* aboutBox)
{
    m_aboutBox = aboutBox;
}

std::optional<std::string> TForm1::email() const
{
    return toCoreText(Email->text());
}

void TForm1::setEmail(std::string text)
{
    Email->setText(fromCoreText(text));
}

std::size_t TForm1::entryCount() const
{
    return static_cast<std::size_t>(ListBox1->count());
}

std::string TForm1::entry(std::size_t index) const
{
    // Only addresses that went through the core enter the list, so they always convert.
    return toCoreText(ListBox1->item(static_cast<int>(index))->text()).value_or(std::string{});
}

bool TForm1::containsEntry(const std::string& address) const
{
    const QString text = fromCoreText(address);
    for (int row = 0; row < ListBox1->count(); ++row) {
        if (ListBox1->item(row)->text() == text) {
            return true;
        }
    }
    return false;
}

void TForm1::appendEntry(const std::string& address)
{
    ListBox1->addItem(fromCoreText(address));
}

bool TForm1::hasSelectedEntry() const
{
    return !ListBox1->selectedItems().isEmpty();
}

void TForm1::removeSelectedEntry()
{
    const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
    if (selected.isEmpty()) {
        return;
    }
    delete ListBox1->takeItem(ListBox1->row(selected.front()));
    // Taking an item moves the current row on to a neighbour; the list must end with none.
    ListBox1->setCurrentItem(nullptr);
    ListBox1->clearSelection();
}

std::string TForm1::output() const
{
    return toCoreText(Output->generatedText()).value_or(std::string{});
}

void TForm1::setOutput(std::string text)
{
    Output->setPlainText(fromCoreText(text));
}

bool TForm1::falseAddressesWanted() const
{
    return CheckBox1->isChecked();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Email && event->type() == QEvent::KeyPress) {
        EmailKeyDown(*static_cast<QKeyEvent*>(event));
    }
    // The field goes on to handle every key itself.
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_shownBefore) {
        m_shownBefore = true;
        if (const QScreen* desktop = screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(desktop->availableGeometry().center());
            move(frame.topLeft());
        }
        Email->setFocus();
        connect(windowHandle(), &QWindow::widthChanged, this, &TForm1::keepFixedSize);
        connect(windowHandle(), &QWindow::heightChanged, this, &TForm1::keepFixedSize);
    }
}

// After a button press the cursor goes back to the field, ready for the next address.
void TForm1::AddClick()
{
    quillmoor::AddClick(*this);
    Email->setFocus();
}

void TForm1::Button1Click()
{
    quillmoor::Button1Click(*this);
}

void TForm1::GenerateClick()
{
    m_generator.GenerateClick(*this);
    Email->setFocus();
}

void TForm1::EmailKeyDown(const QKeyEvent& key)
{
    // The main Return key and the keypad's Enter, whatever modifiers are held.
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        AddClick();
    }
}

void TForm1::SelectAll1Click()
{
    Output->selectAll();
}

void TForm1::Copy1Click()
{
    Output->copy();
}

void TForm1::About2Click()
{
    if (m_aboutBox != nullptr) {
        m_aboutBox->exec();
    }
}

void TForm1::showOutputpopup(const QPoint& position)
{
    Outputpopup->popup(Output->viewport()->mapToGlobal(position));
}

// F10 opens the menu bar in every widget style, as on the desktops around it; styles without
// Alt navigation (GNOME's, for one) leave the menu out of the keyboard's reach otherwise. The
// key belongs to the window, so no menu item shows a shortcut.
void TForm1::addMenuBarKey()
{
    auto* openMenuBar = new QAction(this);
    openMenuBar->setShortcut(Qt::Key_F10);
    openMenuBar->setShortcutContext(Qt::WindowShortcut);
    addAction(openMenuBar);
    connect(openMenuBar, &QAction::triggered, this, &TForm1::openMenuBar);
}

void TForm1::openMenuBar()
{
    MainMenu1->setActiveAction(About1->menuAction());
}

void TForm1::applyFonts()
{
    setFont(windowFont());
    Outputpopup->setFont(windowFont());
    // A menu opens as a window of its own, which takes no font from the menu bar.
    About1->setFont(windowFont());
    Label3->setFont(titleFont());
    widenLabelsToFitText(*this);
    makeRoomForCaptions(*this);
}

// Navy as long as it stands out from the window; on a dark palette a light navy.
void TForm1::applyTitleColour()
{
    const QColor navy(0x00, 0x00, 0x80);
    QPalette colours;
    colours.setColor(QPalette::WindowText,
                     legibleTextColour(navy, navy, palette().color(QPalette::Window)));
    Label3->setPalette(colours);
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        applyTitleColour();
    }
}

// A window manager honours the equal minimum and maximum sizes; where none runs, or one ignores
// them, the window takes its size back.
void TForm1::keepFixedSize()
{
    if (windowHandle()->size() != minimumSize()) {
        windowHandle()->resize(minimumSize());
    }
}

// The client area keeps the size of its layout and the window cannot be resized: equal minimum
// and maximum sizes tell the window manager so.
void TForm1::fixSize()
{
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    setFixedSize(sizeHint());
}

} // namespace quillmoor
