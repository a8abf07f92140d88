/*
 * Holds the GLSL of both stages, which `shade`, `texel` and `fog` connect. The vertex stage places
 * a corner as it stands, by its weighted bones or by its instance's rows, then works out light,
 * tint and fog; the fragment stage mixes these with texture and sky. Attribute locations must
 * match `Location` in Buffers.cpp, and uniform names those that `Painter` sets, since GL silently
 * ignores a name that isn't found. Each mat3x4 holds three rows of a transform as its columns,
 * which is why vectors are multiplied from the left.
 */
#pragma once

namespace engine::gl {

// One program serves every material; `Programs` switches its features on with #define lines. All that can be is
// worked out per vertex, since a software rasteriser pays for every pixel. Positions are offsets from the eye.

inline constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;
layout(location = 4) in vec4 joints;
layout(location = 5) in vec4 weights;
layout(location = 6) in mat3x4 instance;

uniform mat4 toClip;
uniform mat3x4 bones[MAX_JOINTS];
uniform vec4 tint;
uniform vec4 uvTransform;
uniform vec2 fogRamp;
uniform float greyness;
uniform vec3 towardSun;
uniform vec3 sunLight;
uniform vec3 skyLight;
uniform vec3 groundLight;
uniform float eyeHeight;

out vec4 shade;
out vec2 texel;
out float fog;

vec3 Light(vec3 n, float height) {
    vec3 ambient = mix(groundLight, skyLight, clamp(n.y * 0.35 + 0.72, 0.0, 1.0));
    vec3 light = mix(ambient, sunLight, clamp(dot(n, towardSun) * 1.1 + 0.2, 0.0, 1.0));
#ifdef FOG
    // Walls darken toward the ground, which seats them on it.
    light *= 1.0 - 0.16 * clamp(1.0 - height / 12.0, 0.0, 1.0) * (1.0 - max(n.y, 0.0));
#endif
    return light;
}

void main() {
#ifdef FLAT
    vec3 offset = position;
    shade = color;
#else
  #ifdef SKINNED
    mat3x4 rows = bones[int(joints.x)] * weights.x + bones[int(joints.y)] * weights.y +
                  bones[int(joints.z)] * weights.z + bones[int(joints.w)] * weights.w;
    rows /= dot(weights, vec4(1.0));
  #else
    mat3x4 rows = instance;
  #endif
    vec3 offset = vec4(position, 1.0) * rows;
  #ifdef LIT
    // The cofactors turn a normal rightly under any scale.
    vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
    vec3 n = normal * mat3(cross(y, z), cross(z, x), cross(x, y)) * sign(dot(x, cross(y, z)));
    vec3 light = Light(n / max(length(n), 1e-20), offset.y + eyeHeight);
    shade = vec4(color.rgb * mix(vec3(1.0), light, color.a), 1.0);
    shade.rgb = mix(shade.rgb, vec3(dot(shade.rgb, vec3(0.2, 0.4, 0.1))), greyness);
  #elif defined(OPAQUE)
    shade = vec4(color.rgb, 1.0);  // A solid vertex's alpha says whether it glows, not what shows through.
  #elif defined(SILHOUETTE)
    shade = color;
  #else
    shade = vec4(color.rgb * color.a, color.a);
  #endif
#endif
    shade *= tint;
    texel = uv * uvTransform.xy + uvTransform.zw;
    gl_Position = toClip * vec4(offset, 1.0);
#ifdef SILHOUETTE
    // Its foot is lost in the haze, where the fogged track ends.
    fog = 1.15 - (offset.y + eyeHeight) / 150.0;
#else
    fog = gl_Position.w * fogRamp.x + fogRamp.y;
#endif
#ifdef BACKDROP
    gl_Position.z = gl_Position.w * 0.999999;
#endif
}
)";

// `Sky` depends only on the pixel's row, so an opaque surface in full fog takes exactly the colour
// that the sky has there. Its height is eased: 0.5 becomes 0.5 * 1.5 = 0.75, and the lift then
// adds 0.55 * 0.75 * 0.25, about a tenth of `skyTop`. Blended surfaces fade out instead, with all
// four channels scaled because they are premultiplied. A silhouette mixes itself with the sky and
// puts out alpha 1, so it needs no blending.
inline constexpr const char* kFragmentShader = R"(
precision highp float;

uniform sampler2D picture;
uniform vec3 fogTint;
uniform vec3 skyTop;
uniform vec3 skyBottom;
uniform vec2 skyRamp;

in vec4 shade;
in vec2 texel;
in float fog;

out vec4 result;

vec3 Sky() {
    float height = clamp(gl_FragCoord.y * skyRamp.x + skyRamp.y, 0.0, 1.0);
    height *= 2.0 - height;
    // Half-way between a warm haze and a blue is grey, unless it is lifted.
    return mix(skyBottom, skyTop, height) + skyTop * (0.55 * height * (1.0 - height));
}

void main() {
#ifdef SKY
    result = vec4(Sky(), 1.0);
#elif defined(SILHOUETTE)
    result = vec4(mix(Sky(), shade.rgb, shade.a * (1.0 - clamp(fog, 0.0, 1.0))), 1.0);
#else
    result = shade;
#endif
#ifdef TEXTURED
    result *= texture(picture, texel, -0.6);  // The nearest mip level alone would be soft.
#endif
#ifdef FOG
    float amount = clamp(fog, 0.0, 1.0);
  #ifdef OPAQUE
    result.rgb = mix(result.rgb * mix(vec3(1.0), fogTint, amount), Sky(), amount);
  #else
    result *= 1.0 - amount;
  #endif
#endif
}
)";

}  // namespace engine::gl
