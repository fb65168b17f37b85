// What a crowded frame costs to batch, and what painting costs beside a bare SDL loop over the same quads.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <zstd.h>

#include <chrono>

#include "allocations.hpp"
#include "engine/assets/resources.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/core/camera.hpp"
#include "engine/engine.hpp"
#include "engine/render/pixel.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/window_painter.hpp"

namespace wk {
namespace {

constexpr int kWidth = 621;
constexpr int kHeight = 1104;
constexpr int kBallSide = 96;
constexpr int kGutter = AtlasPage::kAlignment;
// The ball starts one gutter in from the first row and column, which leaves three gutters after
// it.
constexpr int kPageSide = kBallSide + 4 * kGutter;

// A shaded ball: unlike flat colour, it gives the rasteriser no short cut.
struct Ball {
    Ball() {
        constexpr float kRadius = kBallSide / 2;
        for (int y = 0; y < kBallSide; ++y)
            for (int x = 0; x < kBallSide; ++x) {
                const Vec2 at{ToFloat(x), ToFloat(y)};
                // The value is 48 at the centre, 1 a pixel inside the rim and 0 on it, so only the
                // last pixel fades. Corners go negative, and bringing values into range is left to
                // ToPixel().
                const float alpha = kRadius - Distance(at, {kRadius, kRadius});
                bitmap.Row(kGutter + y)[kGutter + x] = ToPixel({at.x / kBallSide, at.y / kBallSide, 1, alpha});
            }
        const std::size_t size = bitmap.Pitch() * bitmap.height;
        // Room for the worst case first, so that compression cannot fail for want of space; the
        // next line cuts the string to the size really written.
        compressed.resize(ZSTD_compressBound(size));
        compressed.resize(ZSTD_compress(compressed.data(), compressed.size(), bitmap.pixels.data(), size, 1));
        page.emplace(kPageSide, kPageSide, compressed, nullptr);
        const Vec2 units{kBallSide, kBallSide};
        const SpriteShape shape{.pixels = {kGutter, kGutter, kBallSide, kBallSide}, .quad = {{}, units}, .size = units};
        // The sprite is given the address of the page inside this Ball, so a copied or moved Ball
        // would still point at the old one. Keep the page declared before the sprite, so that it
        // is destroyed after it.
        sprite = Sprite(std::make_shared<Sprite::Data>(&*page, "ball", shape));
    }

    Bitmap bitmap{kPageSide, kPageSide};
    std::string compressed;
    std::optional<AtlasPage> page;
    Sprite sprite;
};

// Scattered over the screen and sorted by height, like the figures of the city.
void AddSprites(const Sprite& sprite, int count) {
    const Rect view = Screen::WorldView();
    for (int i = 0; i < count; ++i) {
        // Repeatable scatter: i = 3 gives 111 % 101 = 10, about 0.10 across, and 159 / 997, about
        // 0.16 up. Both moduli are prime, so a pair comes back only after 101 * 997 sprites, far
        // more than are added here.
        const Vec2 at = view.At({ToFloat(i * 37 % 101) / 101, ToFloat(i * 53 % 997) / 997});
        // The sorting order grows as y falls: y = 2 gives -200 and y = -3.25 gives 325.
        Stage::Scene()
            .AddChild("figure", at::Centre(at.x, at.y))
            .Add<SpriteRenderer>(sprite, Sorting{0, ToInt(-at.y * 100)});
    }
}

// Two nodes each.
void AddLabels(const Sprite& sprite, int count) {
    Node& canvas = Stage::Scene().AddChild("canvas");
    canvas.Add<Canvas>(Canvas::Kind::Screen, Sorting{1, 0});
    for (int i = 0; i < count; ++i) {
        // Five to a row: plate 7 is in column 2 of row 1, at x = 610 and y = -160. The steps of
        // 230 and 100 leave 10 units between plates.
        Node& plate =
            canvas.AddChild("plate", at::TopLeft(ToFloat(150 + i % 5 * 230), ToFloat(-60 - i / 5 * 100), 220, 90));
        plate.Add<Image>(sprite);
        plate.AddChild("label", at::Fill()).Add<Text>(fmt::format("Level {}", i)).outlineWidth = 4;
    }
}

// Every one of the nodes is on screen.
void BatchFiveThousandNodes(benchmark::State& state) {
    std::string error;
    const auto resources = Resources::Open(WALLKEEP_PACKS, error);
    if (!resources) return state.SkipWithError(error.c_str());
    // Declared before the engine, so that the page outlives the engine whose scene draws from it.
    const Ball ball;
    Engine engine;
    AddSprites(ball.sprite, 4800);
    AddLabels(ball.sprite, 100);
    Renderer& renderer = Renderer::Current();
    // One build ahead of the loop keeps the costs of a first frame out of the measurement.
    renderer.Build(kWidth, kHeight);

    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        renderer.Build(kWidth, kHeight);
        allocations += AllocationCount() - before;
    }
    // A total over all iterations, not a figure for each frame; the quads and draw calls below are
    // those of the last build.
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["quads"] = renderer.Stats().quads;
    state.counters["draw calls"] = renderer.Stats().drawCalls;
}
BENCHMARK(BatchFiveThousandNodes)->Unit(benchmark::kMillisecond);

// The deleter is a plain function pointer, so each handle must be given the SDL destroy function
// of its own type. A null handle never calls it.
template <class T>
using SdlHandle = std::unique_ptr<T, void (*)(T*)>;

// Reading a pixel back waits for the device to finish.
double SecondsToFinish(SDL_Renderer* renderer, const auto& draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    // One pixel is enough: SDL has to carry out the drawing it has queued before it can read any.
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void CompareWithBareSdl(benchmark::State& state, SDL_Renderer* renderer) {
    const Ball ball;
    Engine engine;
    AddSprites(ball.sprite, 500);
    WindowPainter painter(renderer);

    const SdlHandle<SDL_Texture> texture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kBallSide, kBallSide),
        SDL_DestroyTexture);
    // The pointer skips the gutter in both directions, while the pitch stays that of the whole
    // page, so each step lands on the ball's next row.
    SDL_UpdateTexture(texture.get(), nullptr, ball.bitmap.Row(kGutter) + kGutter, ball.bitmap.Pitch());
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    std::vector<SDL_FRect> rects;
    for (const Node* node : Stage::Scene().Children()) {
        constexpr float kScale = kWidth / kReferenceCanvas.x;
        constexpr float kSide = kBallSide * kScale;
        const Vec2 centre = Screen::FromWorld(node->WorldPosition()) * kScale;
        // SDL places a rectangle by its top left corner with y growing downwards, hence the flip.
        // At a scale of 0.5 the side is 48, and a centre at (200, 300) gives the corner (176,
        // 780).
        rects.push_back({centre.x - kSide / 2, kHeight - centre.y - kSide / 2, kSide, kSide});
    }
    const auto paintBare = [&] {
        SDL_RenderClear(renderer);
        for (const SDL_FRect& rect : rects) SDL_RenderCopyF(renderer, texture.get(), nullptr, &rect);
    };
    const auto paintOurs = [&] { painter.Paint(); };
    // Both painters run once unmeasured, so that neither is charged for its first use of the
    // renderer.
    SecondsToFinish(renderer, paintBare);
    SecondsToFinish(renderer, paintOurs);

    double bare = 0;
    double ours = 0;
    for (auto _ : state) {
        bare += SecondsToFinish(renderer, paintBare);
        const double seconds = SecondsToFinish(renderer, paintOurs);
        // Only our painter's time goes to the library, which is why the benchmarks calling this
        // need UseManualTime(). The bare loop counts only in the ratio: 4.5 s against 3 s gives
        // 1.5.
        state.SetIterationTime(seconds);
        ours += seconds;
    }
    state.counters["times bare SDL"] = ours / bare;
}

void PaintFiveHundredSpritesInSoftware(benchmark::State& state) {
    const SdlHandle<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_XRGB8888), SDL_FreeSurface);
    // The renderer draws into the surface's pixels, so it is declared second and destroyed first.
    const SdlHandle<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
    CompareWithBareSdl(state, renderer.get());
}
BENCHMARK(PaintFiveHundredSpritesInSoftware)->Unit(benchmark::kMillisecond)->UseManualTime();

void PaintFiveHundredSpritesAccelerated(benchmark::State& state) {
    const SdlHandle<SDL_Window> window(SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN),
                                       SDL_DestroyWindow);
    const SdlHandle<SDL_Renderer> renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED),
                                           SDL_DestroyRenderer);
    if (!renderer) return state.SkipWithError("there is no accelerated renderer here");
    CompareWithBareSdl(state, renderer.get());
}
BENCHMARK(PaintFiveHundredSpritesAccelerated)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace wk
