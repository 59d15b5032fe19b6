// quillmoor: the desktop program.

#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler g_defaultHandler = nullptr;
std::vector<HeldMessage> g_heldMessages;

// Without a display Qt ends the program with an abort and a core dump. While the application
// object starts, its messages are held back; a fatal one becomes one plain line and status 1.
void startUpMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs("quillmoor: cannot open a display, so the window cannot be shown; "
                   "quillmoor-cli works without one\n",
                   stderr);
        std::_Exit(EXIT_FAILURE);
    }
    g_heldMessages.push_back({type, QByteArray(context.category), text});
}

void releaseHeldMessages()
{
    qInstallMessageHandler(g_defaultHandler);
    for (const HeldMessage& message : std::exchange(g_heldMessages, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    g_defaultHandler = qInstallMessageHandler(startUpMessageHandler);
    QApplication application(argc, argv);
    releaseHeldMessages();

    QApplication::setApplicationName(QStringLiteral("Quillmoor"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLMOOR_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("quillmoor"));

    quillmoor::TForm1 Form1;
    quillmoor::TAboutBox AboutBox(&Form1);
    Form1.setAboutBox(&AboutBox);
    Form1.show();
    return QApplication::exec();
}
