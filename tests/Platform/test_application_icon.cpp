/*
 * Tests that applicationIcon resolves a theme icon name, an absolute file and a name under
 * share/pixmaps, and falls back to the theme's application-x-executable icon otherwise. Each image
 * is filled with a single colour, and each test checks the colour at the centre of the 32 px
 * pixmap. initTestCase builds a one-folder hicolor theme in a temporary directory and points
 * XDG_DATA_DIRS and Qt's theme search path at it.
 */
#include "Platform/xdg/ApplicationIcon.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace morvane;

class TestApplicationIcon : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Creates any missing parent folders and saves a solid 32×32 image, then returns its absolute
    // path.
    QString writeImage(const QString &relative, QColor colour)
    {
        const QString path = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(colour);
        image.save(path);
        return path;
    }

    static QColor centre(const QIcon &icon)
    {
        // With a solid fill, the pixel at (16, 16) shows which image was picked.
        return icon.pixmap(32, 32).toImage().pixelColor(16, 16);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // share/pixmaps lies under this data directory, so pixmapsFolder expects its images to be
        // found through XDG_DATA_DIRS.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_dir.filePath(QStringLiteral("share"))));
        // A small icon theme, since the test machine has none.
        const QString theme = m_dir.filePath(QStringLiteral("share/icons/hicolor"));
        QDir().mkpath(theme);
        QFile index(theme + QStringLiteral("/index.theme"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=Hicolor\nDirectories=32x32/apps\n\n[32x32/apps]\nSize=32\nType=Fixed\n");
        index.close();
        // Green marks the generic program icon that every row of unknownGivesTheGenericProgramIcon
        // expects.
        writeImage(QStringLiteral("share/icons/hicolor/32x32/apps/application-x-executable.png"), Qt::green);
        writeImage(QStringLiteral("share/icons/hicolor/32x32/apps/themed-tool.png"), Qt::yellow);
        QIcon::setThemeSearchPaths({m_dir.filePath(QStringLiteral("share/icons"))});
        QIcon::setThemeName(QStringLiteral("hicolor"));
    }

    void themeName()
    {
        DesktopApplication app;
        app.iconName = QStringLiteral("themed-tool");
        QCOMPARE(centre(applicationIcon(app)), QColor(Qt::yellow));
    }

    void absoluteFile()
    {
        DesktopApplication app;
        app.iconName = writeImage(QStringLiteral("icons/tool.png"), Qt::red);
        QCOMPARE(centre(applicationIcon(app)), QColor(Qt::red));
    }

    void pixmapsFolder()
    {
        writeImage(QStringLiteral("share/pixmaps/oldtool.png"), Qt::blue);
        DesktopApplication app;
        app.iconName = QStringLiteral("oldtool");
        QCOMPARE(centre(applicationIcon(app)), QColor(Qt::blue));
    }

    void unknownGivesTheGenericProgramIcon_data()
    {
        QTest::addColumn<QString>("iconName");
        // The rows cover an empty name, an absolute path to a file that does not exist, and a name
        // found neither in the theme nor in pixmaps.
        QTest::newRow("none") << QString();
        QTest::newRow("missing file") << QStringLiteral("/nonexistent/tool.png");
        QTest::newRow("unknown name") << QStringLiteral("no-such-icon-anywhere");
    }

    void unknownGivesTheGenericProgramIcon()
    {
        QFETCH(QString, iconName);
        DesktopApplication app;
        app.iconName = iconName;
        QCOMPARE(centre(applicationIcon(app)), QColor(Qt::green));
    }
};

QTEST_MAIN(TestApplicationIcon)
#include "test_application_icon.moc"
