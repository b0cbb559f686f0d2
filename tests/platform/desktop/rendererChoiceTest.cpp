/*
 * Checks that OpenGL run by the processor is recognised from the renderer's name.
 */
#include <gtest/gtest.h>

#include "platform/desktop/rendererChoice.h"

namespace fivefold {
namespace {

TEST(RendererChoiceTest, TellsProcessorRunOpenGlFromAGpu) {
    struct Case {
        const char* renderer;
        bool emulated;
    };
    // Names can be wrapped in others, as in the zink row, so the telling word may stand anywhere.
    // "LLVM" alone proves nothing, since a real GPU's driver lists it too.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"GDI Generic", true},
        {"Apple Software Renderer", true},
        {"D3D12 (Microsoft Basic Render Driver)", true},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)), SwiftShader driver)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"Apple M1", false},
        {"", false},
    };
    // The name is printed on failure to show which row broke.
    for (const Case& c : cases) EXPECT_EQ(emulatedOpenGl(c.renderer), c.emulated) << c.renderer;
}

}  // namespace
}  // namespace fivefold
