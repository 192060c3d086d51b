/*
 * Picks the graphics API for Qt Quick before any window exists. choose() feeds the real
 * environment, device check and GL probe into wantsSoftware, which checks the cheapest signals
 * first and only loads the GL driver when nothing else decided. It switches to the software
 * renderer when a processor rasteriser is found, and otherwise leaves Qt's default alone.
 */
#include "UI/SceneRenderer.h"

#include <QDir>
#include <QFileInfo>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

namespace morvane::SceneRenderer {

bool isSoftwareRasteriser(const QByteArray &glRenderer)
{
    // The match is on lowercased substrings, so any renderer string that contains llvmpipe matches
    // in any case.
    const QByteArray name = glRenderer.toLower();
    for (const char *software : {"llvmpipe", "softpipe", "swrast", "software rasterizer",
                                 "basic render driver", "swiftshader"}) {
        if (name.contains(software))
            return true;
    }
    return false;
}

bool wantsSoftware(const std::function<QByteArray(const char *)> &variable,
                   const std::function<bool()> &hasGpuDevice,
                   const std::function<std::optional<QByteArray>()> &probeRenderer)
{
    // A backend the user chose explicitly always wins, even over a forced software GL.
    if (!variable("QT_QUICK_BACKEND").isEmpty() || !variable("QSG_RHI_BACKEND").isEmpty())
        return false;
    const QByteArray forced = variable("LIBGL_ALWAYS_SOFTWARE").toLower();
    // Any value other than 0 or false forces software; FALSE is lowercased first and does not.
    if (!forced.isEmpty() && forced != "0" && forced != "false")
        return true;
    if (!hasGpuDevice())
        return true;
    const std::optional<QByteArray> renderer = probeRenderer();
    // An empty renderer string matches no name, so it counts as hardware.
    return !renderer || isSoftwareRasteriser(*renderer);
}

bool hasGpuDevice()
{
    const QStringList nodes = QDir(QStringLiteral("/dev/dri"))
                                  .entryList({QStringLiteral("card*"), QStringLiteral("renderD*")},
                                             QDir::System | QDir::Files);
    return !nodes.isEmpty() || QFileInfo::exists(QStringLiteral("/dev/nvidiactl"));
}

std::optional<QByteArray> probeRenderer()
{
    QOpenGLContext context;
    if (!context.create())
        return std::nullopt;
    QOffscreenSurface surface;
    // The surface takes the context's own format, so makeCurrent can pair them.
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return std::nullopt;
    const auto *name = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const QByteArray renderer = name ? QByteArray(name) : QByteArray();
    // The probe context is released before it goes out of scope.
    context.doneCurrent();
    return renderer;
}

void choose()
{
    if (wantsSoftware([](const char *name) { return qgetenv(name); }, hasGpuDevice, probeRenderer))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace morvane::SceneRenderer
