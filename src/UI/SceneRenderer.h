#pragma once

#include <QByteArray>

#include <functional>
#include <optional>

namespace morvane {

// Which renderer the Qt Quick windows use. A GL that rasterises on the processor (llvmpipe in
// virtual machines and on machines without a GPU) redraws the whole window each frame and costs
// many times what Qt Quick's own software renderer does, which repaints only what changed.
namespace SceneRenderer {

// Whether a GL_RENDERER string names a rasteriser that runs on the processor.
bool isSoftwareRasteriser(const QByteArray &glRenderer);

// Whether the views should use the software renderer. `variable` reads the environment;
// `hasGpuDevice` says whether the kernel offers a graphics device; `probeRenderer` gives the
// GL_RENDERER string of a current context, none when there is no GL. The user's own choice of
// renderer stays untouched (false). Probing loads the GL driver, so it comes last.
bool wantsSoftware(const std::function<QByteArray(const char *)> &variable,
                   const std::function<bool()> &hasGpuDevice,
                   const std::function<std::optional<QByteArray>()> &probeRenderer);

// Whether /dev holds a DRM or NVIDIA device node.
bool hasGpuDevice();

// The GL_RENDERER string of a context made for the question; none when there is no GL.
std::optional<QByteArray> probeRenderer();

// Decides for this process; call before the first Qt Quick window is made.
void choose();

} // namespace SceneRenderer

} // namespace morvane
