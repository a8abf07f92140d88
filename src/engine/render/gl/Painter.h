#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/Buffers.h"
#include "engine/render/gl/Programs.h"
#include "engine/render/gl/Target.h"

namespace engine::gl {

/// Turns draw lists into OpenGL calls. It lives as long as the context, which frees what it made.
class Painter {
public:
    void BeginFrame(int width, int height);
    /// Draws one camera's arranged list over what is there.
    void Paint(const DrawList& list);

    const Target& target() const { return picture; }
    FrameCost cost() const { return spent; }

private:
    void Clear(const View& view) const;
    void Paint(const DrawList& list, const DrawList::Call& call);
    void SetState(const DrawList::Call& call) const;
    void SetViewValues(Program& program, const View& view) const;

    Target picture;
    Buffers buffers;
    Programs programs;
    PixelRect viewport;
    int pass = 0;
    FrameCost spent;
};

}  // namespace engine::gl
