// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "Unit2.h"

#include "Colours.h"
#include "Fonts.h"
#include "WebPageOpener.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace quillmoor {

const QUrl TAboutBox::ProductPage(QStringLiteral("https://quillmoor.example.org/"));

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_opener(new WebPageOpener(this))
{
    setupUi(this);
    setFont(windowFont());
    setFixedSize(298, 213);
    ProgramIcon->setPixmap(
        QIcon(QStringLiteral(":/icons/org.example.Quillmoor.svg")).pixmap(32, 32));

    Label1->setText(ProductPage.toString());
    applyLinkColour();
    widenLabelsToFitText(*this);
    makeRoomForCaptions(*this);

    connect(Label1, &LinkLabel::clicked, this, &TAboutBox::Label1Click);
    connect(FileRun1, &QAction::triggered, this, &TAboutBox::runFileRun1);
    connect(m_opener, &WebPageOpener::failed, this, &TAboutBox::showOpenFailure);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        applyLinkColour();
    }
}

void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnScreen();
    // Enter presses OK unless the user has moved to the link.
    OKButton->setFocus();
}

void TAboutBox::Label1Click()
{
    FileRun1->trigger();
}

void TAboutBox::runFileRun1()
{
    m_opener->open(ProductPage);
}

// One message box for each failed open; the About box stays open behind it.
void TAboutBox::showOpenFailure(const QString& reason)
{
    auto* message = new QMessageBox(
        QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
        tr("Could not open %1: %2").arg(ProductPage.toString(), reason), QMessageBox::Ok, this);
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->open();
}

// Blue as long as it stands out from the dialog; on a dark palette the palette's own link colour.
void TAboutBox::applyLinkColour()
{
    QPalette colours;
    colours.setColor(QPalette::WindowText,
                     legibleTextColour(QColor(0x00, 0x00, 0xFF), palette().color(QPalette::Link),
                                       palette().color(QPalette::Window)));
    Label1->setPalette(colours);
}

void TAboutBox::centreOnScreen()
{
    if (const QScreen* desktop = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(desktop->availableGeometry().center());
        move(frame.topLeft());
    }
}

} // namespace quillmoor
