/*
 * Holds the GLSL bodies that Program completes with a version line and defines; their attribute
 * locations must agree with the Attribute enum. The surface shader lights each vertex and hands
 * the sun's share on apart, as sunShade, so that the pixel stage can scale it by the shadow map
 * and add it back. Where the sun only grazes, that share stays in shade and no shadow touches it.
 * An opaque surface carries its depth in shade.a, so both stages must agree on SEEN_THROUGH. Fog
 * colour is scaled by the pixel's alpha, which keeps the output premultiplied.
 */
#include "engine/render/gl/ShaderSources.h"

// A software renderer pays for every instruction of every pixel, so whatever varies slowly across a
// triangle is worked out per vertex, and a feature that a material lacks is compiled out.

const ShaderSource ShaderSources::SURFACE{R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec3 normal;
layout(location = 4) in vec2 uv2;

uniform mat4 model, viewProjection, worldToShadow;
uniform mat3 normalMatrix;
uniform vec4 baseColor, baseTiling;
uniform vec3 toSun, toFill, sunColor, skyLight, groundLight, eye;
uniform vec2 detailScale;
uniform float shadowOffset, shadowStrength, snowCover;

// The fewer the values that a triangle hands to its pixels, the sooner a software renderer sets it up. So an opaque
// surface keeps its depth where a surface that is seen through keeps its opacity, and an untextured one has no
// texture coordinates.
#if defined(CUTOUT) || defined(BLEND)
#define SEEN_THROUGH
#endif
out vec4 shade;
#ifdef SEEN_THROUGH
out float depth;
#endif
#ifdef TEXTURE
out vec2 baseUv;
#if defined(SNOW)
out float snow;
#endif
#endif
#ifdef DETAIL
out vec2 detailUv;
#endif
#ifdef SHADOW
out vec3 sunShade, shadowCoord;
#endif
#ifdef GLOSS
out vec3 worldNormal, toEye;
#endif

void main() {
    vec4 world = model * vec4(position, 1.0);
    gl_Position = viewProjection * world;
    shade = baseColor * color;
#ifdef TEXTURE
    baseUv = uv * baseTiling.xy + baseTiling.zw;
#endif
#ifdef DETAIL
    detailUv = uv2 * detailScale;
#endif
#ifdef LIT
    vec3 n = normalize(normalMatrix * normal);
#ifdef SNOW
    // Snow lies deep on the level, thins on a slope and is gone past about 45 degrees, so that fir trees and roofs
    // keep their colour. Paint turns white here, at no cost a pixel; a texture is whitened to match below.
    float lying = snowCover * smoothstep(0.7, 0.95, n.y);
    shade.rgb = mix(shade.rgb, vec3(0.93, 0.95, 1.0), lying);
#ifdef TEXTURE
    snow = lying;
#endif
#endif
    float facingSun = dot(n, toSun);
    // Light wraps a little past the terminator and saturates early, which keeps round shapes plump.
    float sunlit = smoothstep(-0.15, 0.85, facingSun);
    vec3 sun = shade.rgb * sunColor * sunlit;
    // A soft fill from where the viewer stands keeps the shaded side of things from turning to mud.
    float fill = max(dot(n, toFill), 0.0) * (0.42 - 0.3 * sunlit);
    shade.rgb *= mix(groundLight, skyLight, n.y * 0.5 + 0.5) + fill * groundLight;
#ifdef SHADOW
    // The map cannot tell whether a surface that the sun only grazes shadows itself, so it is not asked.
    sunShade = sun * shadowStrength * smoothstep(0.08, 0.28, facingSun);
    sun -= sunShade;
    shadowCoord = (worldToShadow * vec4(world.xyz + n * shadowOffset * (2.0 - facingSun), 1.0)).xyz;
#endif
    shade.rgb += sun;
#ifdef GLOSS
    worldNormal = n;
    toEye = eye - world.xyz;
#endif
#endif
#ifdef SEEN_THROUGH
    depth = gl_Position.w;
#else
    shade.a = gl_Position.w;
#endif
}
)",
                                          R"(
uniform sampler2D baseMap, detailMap;
uniform highp sampler2DShadow shadowMap;
uniform vec3 toSun, sunColor, skyReflection, groundReflection, fogColor, emission, specColor;
uniform vec3 finish;  // gloss, metallic, tightness of the highlight
uniform vec2 fogFalloff, shadowTexel;
uniform float alphaCutoff, coverage;

#if defined(CUTOUT) || defined(BLEND)
#define SEEN_THROUGH
#endif
in vec4 shade;
#ifdef SEEN_THROUGH
in float depth;
#else
#define depth shade.a
#endif
#ifdef TEXTURE
in vec2 baseUv;
#if defined(SNOW)
in float snow;
#endif
#endif
#ifdef DETAIL
in vec2 detailUv;
#endif
#ifdef SHADOW
in vec3 sunShade, shadowCoord;
#endif
#ifdef GLOSS
in vec3 worldNormal, toEye;
#endif
out vec4 pixel;

#ifdef SHADOW
float Sunlight() {
#ifdef FINE_SHADOW
    vec3 a = vec3(vec2(0.9, 0.35) * shadowTexel, 0.0), b = vec3(vec2(-0.35, 0.9) * shadowTexel, 0.0);
    return 0.25 * (texture(shadowMap, shadowCoord + a) + texture(shadowMap, shadowCoord - a) +
                   texture(shadowMap, shadowCoord + b) + texture(shadowMap, shadowCoord - b));
#else
    return texture(shadowMap, shadowCoord);
#endif
}
#endif

#ifdef GLOSS
vec3 Varnish(vec3 paint, float sunlight) {
    vec3 n = normalize(worldNormal), v = normalize(toEye);
    float facing = clamp(dot(n, v), 0.0, 1.0);
    vec3 mirrored = 2.0 * facing * n - v;
    vec3 surroundings = mix(groundReflection, skyReflection, smoothstep(-0.12, 0.12, mirrored.y));
    paint *= mix(vec3(1.0), 0.3 + surroundings, finish.y);
    float rim = 1.0 - facing;
    paint = mix(paint, surroundings, finish.x * (0.04 + 0.5 * rim * rim * rim));
    float highlight = clamp(1.0 + (dot(mirrored, toSun) - 1.0) * finish.z, 0.0, 1.0);
    return paint + specColor * sunColor * (highlight * highlight * sunlight * 2.0 * finish.x);
}
#endif

void main() {
    vec4 albedo = vec4(1.0);
#ifdef TEXTURE
    albedo = texture(baseMap, baseUv, TEXTURE_SHARPNESS);
#endif
#ifdef CUTOUT
    if (albedo.a * shade.a < alphaCutoff) discard;
    albedo.rgb /= albedo.a;
#endif
#ifdef DETAIL
    vec4 detail = texture(detailMap, detailUv, TEXTURE_SHARPNESS);
    albedo.rgb = albedo.rgb * (1.0 - detail.a) + detail.rgb;
#endif
#if defined(SNOW) && defined(TEXTURE)
    albedo.rgb = mix(albedo.rgb, vec3(1.0), snow);
#endif

    vec3 light = shade.rgb;
    float sunlight = 1.0;
#ifdef SHADOW
    sunlight = Sunlight();
    light += sunShade * sunlight;
#endif
    vec3 rgb = albedo.rgb * (light + emission);
#ifdef GLOSS
    rgb = Varnish(rgb, sunlight);
#endif

#ifdef BLEND
    pixel = vec4(rgb, albedo.a * coverage) * shade.a;
#else
    pixel = vec4(rgb, 1.0);
#endif
    // Fog is the one feature that is never compiled out: a scene without it has no falloff, which leaves every pixel as
    // it is. Most scenes have it, and a program fewer for each of the others is a megabyte less in a software driver.
    float clarity = exp2(depth * (fogFalloff.x + fogFalloff.y * depth));
    pixel.rgb = mix(fogColor * pixel.a, pixel.rgb, clarity);
}
)"};

// Writes depth alone, so the pixel stage has no output and is empty unless CUTOUT is defined. Here
// model must already hold the whole product up to clip space, since no viewProjection is applied.
// With CUTOUT, a texel below alphaCutoff is discarded and leaves no depth: at a cutoff of 0.5, an
// alpha of 0.4 is dropped and one of exactly 0.5 is kept.
const ShaderSource ShaderSources::DEPTH{R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
uniform mat4 model;  // all the way to clip space
uniform vec4 baseTiling;
out vec2 baseUv;

void main() {
    gl_Position = model * vec4(position, 1.0);
    baseUv = uv * baseTiling.xy + baseTiling.zw;
}
)",
                                        R"(
uniform sampler2D baseMap;
uniform float alphaCutoff;
in vec2 baseUv;

void main() {
#ifdef CUTOUT
    if (texture(baseMap, baseUv).a < alphaCutoff) discard;
#endif
}
)"};

const ShaderSource ShaderSources::GROUND_SHADOW{R"(
layout(location = 0) in vec3 position;
uniform mat4 model, viewProjection, worldToShadow;
uniform vec4 baseTiling;  // from the quad to the caster's footprint
out vec4 coords;
out vec3 shadowCoord;

void main() {
    vec4 world = model * vec4(position, 1.0);
    gl_Position = viewProjection * world;
    coords = vec4(position.xy * 0.5 + 0.5, position.xy * baseTiling.xy + baseTiling.zw);
    shadowCoord = (worldToShadow * world).xyz;
}
)",
                                                R"(
uniform sampler2D baseMap;
uniform highp sampler2DShadow shadowMap;
uniform vec4 baseColor;  // what the sun's shadow takes away, and the darkness right under the caster
in vec4 coords;
in vec3 shadowCoord;
out vec4 pixel;

void main() {
    float shape = texture(baseMap, coords.xy).a;
#ifdef SHADOW
    shape *= texture(shadowMap, shadowCoord);
#endif
    vec2 squared = coords.zw * coords.zw;
    float contact = 1.0 - smoothstep(0.25, 1.0, sqrt(dot(squared, squared)));
    pixel = vec4((1.0 - baseColor.rgb * shape) * (1.0 - baseColor.a * contact), 1.0);
}
)"};

// A w of 0 makes the position a direction, so the camera's translation drops out and the dome
// never comes nearer. Depth is set to just under w, because at w itself rounding could push the
// dome past the far plane and clip it. The matrix must be a perspective one: an orthographic one
// would give a direction a clip w of 0.
const ShaderSource ShaderSources::SKY{R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
uniform mat4 viewProjection;
out vec3 shade;

void main() {
    vec4 clip = viewProjection * vec4(position, 0.0);
    gl_Position = vec4(clip.xy, clip.w * 0.999999, clip.w);
    shade = color.rgb;
}
)",
                                      R"(
in vec3 shade;
out vec4 pixel;

void main() { pixel = vec4(shade, 1.0); }
)"};

namespace {

// Shared by QUAD and DISTANCE_FIELD. Vertex colours come in with straight alpha and are
// premultiplied here, so (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0, 0.5). The contour pair uses
// location 4, the slot that meshes use for uv2, and travels in coords.zw.
constexpr std::string_view QUAD_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
layout(location = 4) in vec2 contour;
uniform mat4 viewProjection;
out vec4 shade, coords;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    gl_Position.z = 0.0;  // quads lie in painting order, not in depth
    shade = vec4(color.rgb * color.a, color.a);
    coords = vec4(uv, contour);
}
)";

}  // namespace

// Tint and texel are both premultiplied, so their plain product is too: alphas of 0.5 and 0.5 give
// 0.25, with the colour scaled to match. The bias of -0.5 picks a mipmap half a level finer, for a
// crisper picture. Without TEXTURE the tint alone is drawn and baseMap is not read.
const ShaderSource ShaderSources::QUAD{QUAD_VERTEX, R"(
uniform sampler2D baseMap;
in vec4 shade, coords;
out vec4 pixel;

void main() {
#ifdef TEXTURE
    pixel = shade * texture(baseMap, coords.xy, -0.5);
#else
    pixel = shade;
#endif
}
)"};

const ShaderSource ShaderSources::DISTANCE_FIELD{QUAD_VERTEX, R"(
uniform sampler2D baseMap;
in vec4 shade, coords;  // coords: uv, the field's value at the edge, extra softness
out vec4 pixel;

void main() {
    float field = texture(baseMap, coords.xy).a;
    float ramp = max(length(vec2(dFdx(field), dFdy(field))) * 1.2, 0.001) + coords.w;
    pixel = shade * clamp((field - coords.z) / ramp + 0.5, 0.0, 1.0);
}
)"};
