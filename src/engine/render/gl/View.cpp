/*
 * Fills the inputs that the shaders share: a uniform buffer holding the current `View`, and two
 * noise textures computed on the CPU. The constructor creates the textures empty and starts
 * `MakeNoise` on another thread. The first `Use` waits for the result and uploads it, as GL calls
 * belong on the context's thread; each `Use` then replaces the buffer's contents.
 */
#include "engine/render/gl/View.h"

#include <GLES3/gl3.h>

#include <future>
#include <vector>

#include "engine/render/Sky.h"

namespace {

constexpr float GAMMA = 2.2f;
constexpr float SUN_STRENGTH = 1.2f;
constexpr int NOISE_SIZE = SharedInputs::NOISE_SIZE;
// From 256 texels down to 4.
constexpr int NOISE_LEVELS = 7;

/// From 0 to 1, and the same every `period` cells.
float Hash(glm::ivec2 cell, int period, uint32_t salt = 0) {
    // Adding `period` first lets a cell of -1 wrap to `period - 1`, where a plain remainder would
    // stay negative.
    const glm::uvec2 wrapped = (cell + period) % period;
    uint32_t bits = wrapped.x * 0x9E3779B1u ^ wrapped.y * 0x85EBCA77u ^ (salt + period) * 0xC2B2AE3Du;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 13) * 0x297A2D39u;
    return static_cast<float>(bits >> 16) / 0xFFFF;
}

// Blends the hashes at a cell's four corners. With a period of 6, the last cell's right neighbour
// is 6, which hashes as 0, so the pattern tiles. The smoothed weights level out at the corners and
// hide the grid.
float Hills(Vec2 uv, int period, uint32_t salt = 0) {
    const Vec2 point = uv * static_cast<float>(period);
    const glm::ivec2 cell = glm::floor(point);
    const Vec2 blend = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
    const auto row = [&](int y) {
        return Lerp(Hash(cell + glm::ivec2(0, y), period, salt), Hash(cell + glm::ivec2(1, y), period, salt), blend.x);
    };
    return Lerp(row(0), row(1), blend.y);
}

/// The distance to the nearest of some scattered points, one to a cell.
float Cells(Vec2 uv, int period) {
    const Vec2 point = uv * static_cast<float>(period);
    // Starting at 1 keeps the result within 0 to 1, and makes nine cells enough: a point in any
    // cell farther out is at least 1 away.
    float nearest = 1;
    for (int i = 0; i < 9; ++i) {
        const glm::ivec2 cell = glm::ivec2(point) + glm::ivec2(i % 3 - 1, i / 3 - 1);
        // The unwrapped cell gives the position and only the hash wraps, so distances hold across
        // the tile's edge.
        const Vec2 offset = Vec2(cell) + Vec2(Hash(cell, period, 1), Hash(cell, period, 2)) - point;
        nearest = std::min(nearest, glm::dot(offset, offset));
    }
    return std::sqrt(nearest);
}

// The weights add up to 1, so the density stays within 0 to 1. The cell distances are inverted to
// make round puffs around the points.
float CloudsAt(Vec2 uv) {
    return 0.62f * Hills(uv, 6) + 0.25f * (1 - Cells(uv, 15)) + 0.13f * (1 - Cells(uv, 34));
}

// Acts on whichever texture is bound, so it must directly follow the making of each one.
void Repeat() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

void Upload(TextureUnit unit, const GlObject& texture, const std::vector<uint32_t>& pixels) {
    Gl::BindTexture(unit, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, NOISE_SIZE, NOISE_SIZE, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

} // namespace

void View::SetSky(const SkyColors& sky, Vec3 sun) {
    // `sun` and the strength multiply the light after it is made linear: a channel of 0.5 becomes
    // about 0.22, then 0.26.
    Light = glm::pow(sky.Light, Vec3(GAMMA)) * sun * SUN_STRENGTH;
    SkyLight = glm::pow(sky.SkyLight, Vec3(GAMMA));
    GroundLight = glm::pow(sky.GroundLight, Vec3(GAMMA));
    Horizon = sky.Horizon;
    Middle = sky.Middle;
    Cloud = sky.Cloud;
    CloudShade = sky.CloudShade;
    Sheen = Lerp(sky.Top, sky.Middle, 0.6f);
    Night = sky.Night;
}

SharedInputs::Noise SharedInputs::MakeNoise() {
    constexpr int TEXELS = NOISE_SIZE * NOISE_SIZE;
    const auto uvOf = [](int texel) { return Vec2(texel % NOISE_SIZE, texel / NOISE_SIZE) / Vec2(NOISE_SIZE); };
    // Kept as floats, so that the slopes are not taken from values already rounded to 8 bits.
    std::vector<float> clouds(TEXELS);
    for (int i = 0; i < TEXELS; ++i) clouds[i] = CloudsAt(uvOf(i));

    Noise noise{std::vector<uint32_t>(TEXELS), std::vector<uint32_t>(TEXELS)};
    for (int i = 0; i < TEXELS; ++i) {
        const Vec2 uv = uvOf(i);
        noise.Pixels[i] = glm::packUnorm4x8({clouds[i], Hills(uv, 14, 3), Hills(uv, 11, 4), Cells(uv, 12)});
        const int x = i % NOISE_SIZE;
        const int row = i - x;
        const auto cloudAt = [&](int dx, int dy) {
            // Both axes wrap: for texel 0, one row up is (0 - 256 + 65536) % 65536 = 65280, the
            // start of the last row.
            return clouds[(row + dy * NOISE_SIZE + TEXELS) % TEXELS + (x + dx + NOISE_SIZE) % NOISE_SIZE];
        };
        const Vec2 slope = Vec2(cloudAt(1, 0) - cloudAt(-1, 0), cloudAt(0, 1) - cloudAt(0, -1)) / 2.0f;
        // Level ground is stored as 0.5. Packing clamps, so slopes steeper than 0.5 / 8 = 0.0625 a
        // texel are cut off.
        noise.Clouds[i] = glm::packUnorm4x8({clouds[i], Vec2(0.5f) + slope * SharedInputs::CLOUD_SLOPE_SCALE, 1});
    }
    return noise;
}

SharedInputs::SharedInputs()
    : noise(Gl::MakeTexture(NOISE_UNIT, GL_RGBA8, glm::ivec2(NOISE_SIZE), GL_LINEAR, NOISE_LEVELS)),
      noisePixels(std::async(std::launch::async, MakeNoise)) {
    Repeat();
    clouds = Gl::MakeTexture(CLOUD_UNIT, GL_RGBA8, glm::ivec2(NOISE_SIZE), GL_LINEAR);
    Repeat();
}

void SharedInputs::Use(const View& view) {
    // `get` leaves the future invalid, so this runs once.
    if (noisePixels.valid()) {
        const Noise made = noisePixels.get();
        Upload(NOISE_UNIT, noise, made.Pixels);
        // Must come before the second upload, which binds the clouds' texture in place of this
        // one.
        glGenerateMipmap(GL_TEXTURE_2D);
        Upload(CLOUD_UNIT, clouds, made.Clouds);
    }
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer);
    // Gives the buffer new contents without disturbing draws already issued, such as the shadow
    // pass with its own `View`. The bytes are copied as they lie, so the struct must match the
    // std140 block.
    glBufferData(GL_UNIFORM_BUFFER, sizeof view, &view, GL_STREAM_DRAW);
}
