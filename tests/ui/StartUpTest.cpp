// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

// The program started where its window cannot be shown: it ends with status 1 and a message on
// standard error, never with an abort and a core dump.
class StartUpTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot named with _data with the slot of the same name: the first fills a
    // table, the second then runs once for each row.
    void withoutDisplayExitsWithOneLine_data();
    void withoutDisplayExitsWithOneLine();
    void brokenPlatformKeepsQtsMessage_data();
    void brokenPlatformKeepsQtsMessage();
    void helpAndVersionNeedNoDisplay_data();
    void helpAndVersionNeedNoDisplay();

private:
    // What one run left behind. Member order matters, because runWithout fills the struct by
    // position. A default-made one, with both arrays empty, stands for a run that ended in another
    // way than asked.
    struct Finished
    {
        QByteArray standardError;
        QByteArray standardOutput;
    };
    // Runs the program with no window system in its environment but the variables given.
    static Finished runWithout(const QList<QPair<QString, QString>>& variables,
                               const QStringList& arguments = {}, int exitCode = 1);
};

// Starts from the test's own environment, takes the window system out and only then adds the
// variables, so that a caller can put back one of those just removed.
StartUpTest::Finished StartUpTest::runWithout(const QList<QPair<QString, QString>>& variables,
                                              const QStringList& arguments, int exitCode)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: a test run under the offscreen platform would otherwise pass that
    // on, and the program would start without needing a display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    for (const auto& [name, value] : variables) {
        environment.insert(name, value);
    }

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUILLMOOR_GUI_PATH), arguments);
    // False after 30 seconds, but also when the program could not be started. qFatal ends the
    // whole test run, so no later row is tried.
    if (!program.waitForFinished(30000)) {
        qFatal("the program did not end");
    }
    // A crash or an abort is a CrashExit, whatever it printed.
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != exitCode) {
        // The empty result makes the calling test fail, since each caller first looks for text
        // that is not empty; this warning then tells why.
        qWarning("exit status %d, exit code %d", program.exitStatus(), program.exitCode());
        return {};
    }
    return {program.readAllStandardError(), program.readAllStandardOutput()};
}

void StartUpTest::withoutDisplayExitsWithOneLine_data()
{
    QTest::addColumn<QString>("display");
    // A null string leaves DISPLAY unset.
    QTest::newRow("no display set") << QString();
    // Relies on no X server running as number 97 on the testing machine.
    QTest::newRow("display not running") << QStringLiteral(":97");
}

void StartUpTest::withoutDisplayExitsWithOneLine()
{
    QFETCH(QString, display);
    QList<QPair<QString, QString>> variables;
    if (!display.isEmpty()) {
        variables.append({QStringLiteral("DISPLAY"), display});
    }
    const Finished finished = runWithout(variables);
    // The whole of standard error is compared, so one more line, from Qt for instance, fails the
    // test.
    QCOMPARE(finished.standardError,
             QByteArray("quillmoor: cannot open a display, so the window cannot be shown; "
                        "quillmoor-cli works without one\n"));
    QCOMPARE(finished.standardOutput, QByteArray());
}

void StartUpTest::brokenPlatformKeepsQtsMessage_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QByteArray>("cause");
    QTest::newRow("platform plugin missing")
        << QStringLiteral("nosuchplatform")
        << QByteArray(R"(Could not find the Qt platform plugin "nosuchplatform")");
}

void StartUpTest::brokenPlatformKeepsQtsMessage()
{
    QFETCH(QString, platform);
    QFETCH(QByteArray, cause);
    const Finished finished = runWithout({{QStringLiteral("QT_QPA_PLATFORM"), platform}});
    QVERIFY2(finished.standardError.contains(cause), finished.standardError.constData());
    QVERIFY(finished.standardError.contains("no Qt platform plugin could be initialized"));
    // A platform that cannot be loaded is another fault than a missing display, so the display
    // message must not appear with it.
    QVERIFY(!finished.standardError.contains("cannot open a display"));
    QCOMPARE(finished.standardOutput, QByteArray());
}

void StartUpTest::helpAndVersionNeedNoDisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("--help") << QStringLiteral("--help") << QString()
                            << QByteArray("Usage: quillmoor ");
    QTest::newRow("-h") << QStringLiteral("-h") << QString() << QByteArray("Usage: quillmoor ");
    QTest::newRow("--help in German")
        << QStringLiteral("--help") << QStringLiteral("de") << QByteArray("Aufruf: quillmoor ");
    // The line break after the version keeps a longer version with the same beginning from
    // matching.
    QTest::newRow("--version") << QStringLiteral("--version") << QString()
                               << QByteArray("quillmoor (Quillmoor) " QUILLMOOR_VERSION "\n");
}

// Answered on standard output, with status 0, where no window could be shown at all.
void StartUpTest::helpAndVersionNeedNoDisplay()
{
    QFETCH(QString, option);
    QFETCH(QString, language);
    QFETCH(QByteArray, start);
    // Set for every row, so that the tester's own language cannot change the expected text. An
    // empty LC_ALL counts as unset and lets LANG apply.
    QList<QPair<QString, QString>> variables = {{QStringLiteral("LANGUAGE"), language},
                                                {QStringLiteral("LANG"), QStringLiteral("C.UTF-8")},
                                                {QStringLiteral("LC_ALL"), QString()}};
    const Finished finished = runWithout(variables, {option}, 0);
    QVERIFY2(finished.standardOutput.startsWith(start), finished.standardOutput.constData());
    QCOMPARE(finished.standardError, QByteArray());
}

// Makes a QCoreApplication, so the test itself runs without a display as well.
QTEST_GUILESS_MAIN(StartUpTest)
#include "StartUpTest.moc"
