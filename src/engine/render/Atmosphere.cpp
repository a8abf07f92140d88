/*
 * Gives the shared atmosphere its default sky and silhouette colours; each string must be one that
 * `ParseColor` accepts.
 */
#include "engine/render/Atmosphere.h"

#include "engine/core/ClassWide.h"
#include "engine/core/Palette.h"

namespace engine {

Atmosphere& Atmosphere::Instance() { return ProcessInstance<Atmosphere>(); }

Atmosphere::Atmosphere() {
    SetColor(kSkyTop, *ParseColor("sky"));
    SetColor(kSkyBottom, *ParseColor("haze"));
    SetColor(kSilhouette, *ParseColor("A99BD0"));
}

}  // namespace engine
