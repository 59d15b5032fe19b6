// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// quillmoor: the desktop program.

#include "SiteWindow.h"
#include "Translations.h"
#include "Unit1.h"
#include "Unit2.h"

#include "Messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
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

// What the platform plugins say when no window system answers: xcb where no X server runs at
// $DISPLAY, Wayland where no compositor does.
bool saysNoDisplay(const HeldMessage& message)
{
    return message.text.startsWith(QLatin1String("could not connect to display")) ||
           message.text.startsWith(QLatin1String("Failed to create wl_display"));
}

void writeHeldMessages()
{
    qInstallMessageHandler(g_defaultHandler);
    for (const HeldMessage& message : std::exchange(g_heldMessages, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

// Where the platform cannot start, Qt ends the program with an abort and a core dump. While the
// application object starts, its messages are held back. A fatal one ends the program with
// status 1: with one plain line where no display could be opened, and otherwise with Qt's own
// messages, which name what went wrong (a platform plugin missing or broken, say).
void startUpMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        g_heldMessages.push_back({type, QByteArray(context.category), text});
        return;
    }
    if (std::any_of(g_heldMessages.cbegin(), g_heldMessages.cend(), saysNoDisplay)) {
        std::fputs("quillmoor: cannot open a display, so the window cannot be shown; "
                   "quillmoor-cli works without one\n",
                   stderr);
    } else {
        writeHeldMessages();
        const QString fatal = qFormatLogMessage(type, context, text);
        std::fprintf(stderr, "%s\n", fatal.toLocal8Bit().constData());
    }
    std::_Exit(EXIT_FAILURE);
}

// The help, a translatable paragraph a block, so that a translator can reorder its sentences.
constexpr const char* HelpParagraphs[] = {
    QT_TRANSLATE_NOOP("quillmoor", "Usage: quillmoor [Qt options]\n"
                                   "  or:  quillmoor --sites [FOLDER] [Qt options]\n"
                                   "  or:  quillmoor --help | --version\n"),
    QT_TRANSLATE_NOOP(
        "quillmoor",
        "Open the Quillmoor window: type the e-mail addresses for a web page into its\n"
        "list, and it writes a block of HTML and JavaScript in which every address is an\n"
        "\"Email me!\" link and stands only as octal escapes.\n"),
    QT_TRANSLATE_NOOP(
        "quillmoor",
        "With --sites, open the site window instead: check a folder of a web site for the\n"
        "addresses a harvester would find in it, and scramble them in its pages, as\n"
        "quillmoor-cli --pages does; FOLDER, where given, is the folder it opens with.\n"),
    QT_TRANSLATE_NOOP(
        "quillmoor",
        "It takes the options of every Qt program, such as -platform NAME and -style NAME.\n"
        "      --sites    open the site window\n"
        "  -h, --help     display this help and exit\n"
        "      --version  output version information and exit\n"),
    QT_TRANSLATE_NOOP(
        "quillmoor",
        "quillmoor-cli writes the same text from a terminal or a site build, and rewrites\n"
        "whole sites with --pages.\n"),
    QT_TRANSLATE_NOOP("quillmoor", "Home page: <https://quillmoor.example.org/>\n"),
};

constexpr const char* VersionText = "quillmoor (Quillmoor) " QUILLMOOR_VERSION "\n"
                                    "Copyright (C) 2026 Fenwright\n"
                                    "License MIT: <https://opensource.org/license/mit>.\n"
                                    "This is free software: you are free to change and "
                                    "redistribute it.\n"
                                    "There is NO WARRANTY, to the extent permitted by law.\n";

enum class Answer { None, Help, Version };

// --help and --version are answered before the window system is asked for, as GNU programs
// answer them, so that they work without a display too. Any other argument is Qt's.
Answer answerFor(int argc, char* argv[])
{
    for (int k = 1; k < argc; ++k) {
        const std::string_view argument = argv[k];
        if (argument == "--") {
            break;
        }
        if (argument == "--help" || argument == "-h") {
            return Answer::Help;
        }
        if (argument == "--version") {
            return Answer::Version;
        }
    }
    return Answer::None;
}

// The help in the user's language, from a core application that needs no display.
void printHelp(int argc, char* argv[])
{
    QCoreApplication core(argc, argv);
    quillmoor::installTranslations(core, quillmoor::installedTranslationsDirectory());
    QString help;
    for (const char* paragraph : HelpParagraphs) {
        help += (help.isEmpty() ? QString() : QStringLiteral("\n")) +
                QCoreApplication::translate("quillmoor", paragraph);
    }
    std::fputs(help.toLocal8Bit().constData(), stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    switch (answerFor(argc, argv)) {
    case Answer::Help:
        printHelp(argc, argv);
        return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    case Answer::Version:
        std::fputs(VersionText, stdout);
        return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    case Answer::None:
        break;
    }
    g_defaultHandler = qInstallMessageHandler(startUpMessageHandler);
    QApplication application(argc, argv);
    writeHeldMessages();
    quillmoor::installTranslations(application, quillmoor::installedTranslationsDirectory());

    QApplication::setApplicationName(QStringLiteral("Quillmoor"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLMOOR_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Quillmoor"));

    // The site window words its findings as quillmoor-cli does, through the same catalogues.
    quillmoor::site::startMessages();

    const QStringList arguments = QApplication::arguments();
    if (const auto sites = arguments.indexOf(QStringLiteral("--sites")); sites > 0) {
        quillmoor::SiteWindow window;
        if (sites + 1 < arguments.size()) {
            window.setFolder(QFileInfo(arguments.at(sites + 1)).absoluteFilePath());
        }
        window.show();
        return QApplication::exec();
    }
    quillmoor::TForm1 Form1;
    quillmoor::TAboutBox AboutBox(&Form1);
    Form1.setAboutBox(&AboutBox);
    Form1.show();
    return QApplication::exec();
}
