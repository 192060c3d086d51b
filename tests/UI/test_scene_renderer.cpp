/*
 * Checks the choice between hardware and software scene rendering. The first table feeds GL
 * renderer strings to SceneRenderer::isSoftwareRasteriser. The second drives
 * SceneRenderer::wantsSoftware through three injected callbacks: an environment lookup, a
 * GPU-device check and a GL probe. Each row can therefore fix the environment and record whether
 * the probe ran. The last test runs the real probe on this machine and expects the software
 * answer.
 */
#include "UI/SceneRenderer.h"

#include <QtTest>

using namespace morvane;

using Environment = QMap<QByteArray, QByteArray>;

class TestSceneRenderer : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a renderer string with whether it counts as a processor rasteriser. Several
    // negative rows mention LLVM yet name a hardware or virtual GPU driver, so the word LLVM alone
    // must not make a string count as software.
    void softwareRasterisers_data()
    {
        QTest::addColumn<QByteArray>("renderer");
        QTest::addColumn<bool>("software");
        QTest::newRow("llvmpipe") << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)") << true;
        QTest::newRow("old gallium llvmpipe") << QByteArray("Gallium 0.4 on llvmpipe (LLVM 3.4, 128 bits)") << true;
        QTest::newRow("softpipe") << QByteArray("softpipe") << true;
        QTest::newRow("classic swrast") << QByteArray("Software Rasterizer") << true;
        QTest::newRow("WSL's WARP") << QByteArray("D3D12 (Microsoft Basic Render Driver)") << true;
        QTest::newRow("Intel") << QByteArray("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << false;
        QTest::newRow("AMD") << QByteArray("AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)") << false;
        QTest::newRow("VMware's GPU") << QByteArray("SVGA3D; build: RELEASE; LLVM;") << false;
        QTest::newRow("virgl") << QByteArray("virgl (Intel(R) Xe Graphics)") << false;
    }

    void softwareRasterisers()
    {
        QFETCH(QByteArray, renderer);
        QFETCH(bool, software);
        QCOMPARE(SceneRenderer::isSoftwareRasteriser(renderer), software);
    }

    // Columns are the environment, whether a GPU device exists, the probe's answer, the expected
    // decision and whether the probe must run. A user-set Quick or RHI backend decides against
    // software without probing. Software GL forced with "1" skips the probe and so does a missing
    // device. Otherwise the probe decides, and no GL at all counts as software.
    void decision_data()
    {
        QTest::addColumn<Environment>("environment");
        QTest::addColumn<bool>("gpuDevice");
        QTest::addColumn<QByteArray>("probed"); // empty: no GL at all
        QTest::addColumn<bool>("software");
        QTest::addColumn<bool>("probes");
        const QByteArray gpu("Mesa Intel(R) UHD Graphics 620"), cpu("llvmpipe (LLVM 15.0.6, 256 bits)");
        QTest::newRow("a GPU") << Environment{} << true << gpu << false << true;
        QTest::newRow("a device, but only llvmpipe") << Environment{} << true << cpu << true << true;
        QTest::newRow("a device, but no GL") << Environment{} << true << QByteArray() << true << true;
        QTest::newRow("no device: no driver loaded to ask") << Environment{} << false << gpu << true << false;
        QTest::newRow("forced software GL, no probe")
            << Environment{{"LIBGL_ALWAYS_SOFTWARE", "1"}} << true << gpu << true << false;
        QTest::newRow("software GL switched off")
            << Environment{{"LIBGL_ALWAYS_SOFTWARE", "0"}} << true << gpu << false << true;
        QTest::newRow("the user's Quick backend holds")
            << Environment{{"QT_QUICK_BACKEND", "opengl"}, {"LIBGL_ALWAYS_SOFTWARE", "1"}} << false << cpu
            << false << false;
        QTest::newRow("the user's RHI backend holds")
            << Environment{{"QSG_RHI_BACKEND", "opengl"}} << false << cpu << false << false;
    }

    void decision()
    {
        QFETCH(Environment, environment);
        QFETCH(bool, gpuDevice);
        QFETCH(QByteArray, probed);
        QFETCH(bool, software);
        QFETCH(bool, probes);
        // The probe lambda sets this flag, so a row can check that wantsSoftware never called it.
        // An empty probed string is returned as nullopt, the no-GL answer.
        bool probed_ = false;
        const bool result = SceneRenderer::wantsSoftware(
            [&](const char *name) { return environment.value(name); }, [&] { return gpuDevice; },
            [&]() -> std::optional<QByteArray> {
                probed_ = true;
                return probed.isEmpty() ? std::nullopt : std::optional(probed);
            });
        QCOMPARE(result, software);
        QCOMPARE(probed_, probes);
    }

    // This machine's virtual display has no GPU: its GL, if any, runs on the processor.
    void theVirtualDisplayGetsTheSoftwareRenderer()
    {
        // This probe is only for the log; wantsSoftware probes again through the function passed
        // to it.
        const std::optional<QByteArray> renderer = SceneRenderer::probeRenderer();
        qInfo() << "GL renderer:" << renderer.value_or("none");
        // The environment is empty and a GPU device is claimed, so only the real probe's result
        // can make this true.
        QVERIFY(SceneRenderer::wantsSoftware([](const char *) { return QByteArray(); },
                                             [] { return true; }, SceneRenderer::probeRenderer));
    }
};

QTEST_MAIN(TestSceneRenderer)
#include "test_scene_renderer.moc"
