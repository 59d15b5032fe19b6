#include "Unit2.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QUrl>

// Stands in for the desktop's web browser.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

class TAboutBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void linkOpensProductPageAndBoxStaysOpen();
    void failedOpenShowsOneMessageAndBoxStaysOpen();
    void enterPressesOk();
    void boxHasFixedSize();

private:
    QLabel* link() { return m_box->findChild<QLabel*>(QStringLiteral("Label1")); }
    void clickLink() { QTest::mouseClick(link(), Qt::LeftButton, {}, link()->rect().center()); }

    quillmoor::TAboutBox* m_box = nullptr;
    UrlCatcher m_catcher;
};

void TAboutBoxTest::init()
{
    m_box = new quillmoor::TAboutBox;
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box));
}

void TAboutBoxTest::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    delete m_box;
    m_box = nullptr;
    m_catcher.opened.clear();
}

void TAboutBoxTest::linkOpensProductPageAndBoxStaysOpen()
{
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_catcher, "open");
    QCOMPARE(link()->text(), quillmoor::TAboutBox::ProductPage.toString());
    QCOMPARE(link()->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(link()->font().underline());

    clickLink();
    QCOMPARE(m_catcher.opened, QList<QUrl>{QUrl(QStringLiteral("https://quillmoor.example.org/"))});
    QVERIFY(m_box->isVisible());
}

void TAboutBoxTest::failedOpenShowsOneMessageAndBoxStaysOpen()
{
    // A handler that cannot be called makes the open fail, as a desktop without a browser does.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_catcher, "noSuchSlot");

    int messageBoxes = -1;
    QString message;
    QTimer::singleShot(0, this, [&] {
        const auto boxes = QApplication::topLevelWidgets();
        messageBoxes = 0;
        for (QWidget* widget : boxes) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                ++messageBoxes;
                message = box->text();
            }
        }
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->accept();
        }
    });
    clickLink();
    QCOMPARE(messageBoxes, 1);
    QVERIFY(message.contains(quillmoor::TAboutBox::ProductPage.toString()));
    QVERIFY(m_box->isVisible());
    QCOMPARE(m_box->result(), int(QDialog::Rejected));
}

void TAboutBoxTest::enterPressesOk()
{
    QTest::keyClick(m_box, Qt::Key_Return);
    QVERIFY(!m_box->isVisible());
    QCOMPARE(m_box->result(), int(QDialog::Accepted));
}

void TAboutBoxTest::boxHasFixedSize()
{
    QCOMPARE(m_box->size(), QSize(298, 213));
    QCOMPARE(m_box->minimumSize(), m_box->maximumSize());
    QCOMPARE(m_box->windowTitle(), QStringLiteral("About"));
}

QTEST_MAIN(TAboutBoxTest)
#include "TAboutBoxTest.moc"
