#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

// The program started where no window system can be reached.
class StartUpTest : public QObject
{
    Q_OBJECT

private slots:
    void withoutDisplayExitsWithOneLine_data();
    void withoutDisplayExitsWithOneLine();
};

void StartUpTest::withoutDisplayExitsWithOneLine_data()
{
    QTest::addColumn<QString>("display");
    QTest::newRow("no display set") << QString();
    QTest::newRow("display not running") << QStringLiteral(":97");
}

void StartUpTest::withoutDisplayExitsWithOneLine()
{
    QFETCH(QString, display);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    if (!display.isEmpty()) {
        environment.insert(QStringLiteral("DISPLAY"), display);
    }

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUILLMOOR_GUI_PATH), {});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QByteArray error = program.readAllStandardError();
    QCOMPARE(error.count('\n'), 1);
    QVERIFY(error.startsWith("quillmoor: cannot open a display"));
    QVERIFY(error.contains("quillmoor-cli"));
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(StartUpTest)
#include "StartUpTest.moc"
