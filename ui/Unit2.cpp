#include "Unit2.h"

#include "Fonts.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>

namespace quillmoor {

const QUrl TAboutBox::ProductPage(QStringLiteral("https://quillmoor.example.org/"));

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setupUi(this);
    setFont(windowFont());
    setFixedSize(298, 213);
    ProgramIcon->setPixmap(QIcon(QStringLiteral(":/icons/quillmoor.svg")).pixmap(32, 32));

    Label1->setText(ProductPage.toString());
    QFont linkFont = Label1->font();
    linkFont.setUnderline(true);
    Label1->setFont(linkFont);
    widenLabelsToFitText(*this);
    Label1->installEventFilter(this);

    connect(FileRun1, &QAction::triggered, this, &TAboutBox::runFileRun1);
}

TAboutBox::~TAboutBox() = default;

bool TAboutBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label1 && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            Label1->rect().contains(mouse->position().toPoint())) {
            Label1Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::Label1Click()
{
    FileRun1->trigger();
}

// Hands the product page to the desktop's web browser. When that fails, one message box says so
// and the About box stays open.
void TAboutBox::runFileRun1()
{
    if (!QDesktopServices::openUrl(ProductPage)) {
        QMessageBox::critical(this, QGuiApplication::applicationDisplayName(),
                              tr("Could not open %1: no web browser could be started for it.")
                                  .arg(ProductPage.toString()));
    }
}

} // namespace quillmoor
