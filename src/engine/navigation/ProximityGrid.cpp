#include "engine/navigation/ProximityGrid.h"

#include <algorithm>
#include <limits>

namespace {

/// The narrowest row, in units, so that bodies that reach almost nowhere do not spread over a million rows.
constexpr float NARROWEST_ROW = 1e-3f;
/// How many rows there may be for each body, so that one far from the rest does not stretch them over millions of
/// empty ones: beyond that the rows grow, which only tries more pairs.
constexpr int ROWS_PER_BODY = 2;
/// How many places the bodies may move in the order, each on average, before it is sorted whole.
constexpr int SHIFTS_PER_BODY = 4;

/// The row of a place counted from `low`; a place beyond the rows is in the first or the last. Below `last` the cut
/// of a positive count is its floor.
int RowOf(float place, float low, float inverseRow, int last) {
    const float counted = (place - low) * inverseRow;
    if (!(counted > 0)) return 0;
    return counted < static_cast<float>(last) ? static_cast<int>(counted) : last;
}

} // namespace

void ProximityGrid::SortByLeft() {
    const auto before = [this](int i, int j) {
        return spans[i].Left < spans[j].Left || (spans[i].Left == spans[j].Left && i < j);
    };
    // From the last order, which bodies that move a little between calls keep almost sorted: those still here first,
    // then the new ones. When all the bodies were there and are here, it holds them all already.
    const auto all = static_cast<int>(spans.size());
    if (sortedAll != all || static_cast<int>(order.size()) != all) {
        enum : char { ABSENT, PRESENT, KEPT };
        state.assign(spans.size(), ABSENT);
        for (int i : order) state[i] = PRESENT;
        int kept = 0;
        for (int i : sorted) {
            if (i >= static_cast<int>(state.size()) || state[i] != PRESENT) continue;
            state[i] = KEPT;
            sorted[kept++] = i;
        }
        sorted.resize(kept);
        for (int i : order) {
            if (state[i] == PRESENT) sorted.push_back(i);
        }
    }
    sortedAll = static_cast<int>(order.size()) == all ? all : -1;
    // By insertion while few bodies change places; a shuffled order is sorted whole.
    const auto count = static_cast<int>(sorted.size());
    int shifts = 0;
    for (int at = 1; at < count && shifts <= SHIFTS_PER_BODY * count; ++at) {
        const int body = sorted[at];
        int to = at;
        for (; to > 0 && before(body, sorted[to - 1]); --to) sorted[to] = sorted[to - 1];
        sorted[to] = body;
        shifts += at - to;
    }
    if (shifts > SHIFTS_PER_BODY * count) std::ranges::sort(sorted, before);
    order.assign(sorted.begin(), sorted.end());
}

std::span<const ProximityGrid::Pair> ProximityGrid::FindPairs(std::span<const Body> bodies) {
    const auto count = static_cast<int>(bodies.size());
    spans.resize(count);
    order.clear();
    pairs.clear();

    constexpr float FAR = std::numeric_limits<float>::infinity();
    float low = FAR, high = -FAR, sum = 0;
    int reaching = 0;
    for (int i = 0; i < count; ++i) {
        const Body& body = bodies[i];
        if (!std::isfinite(body.At.x) || !std::isfinite(body.At.y) || std::isnan(body.Reach)) continue;
        order.push_back(i);
        low = std::min(low, body.At.y);
        high = std::max(high, body.At.y);
        if (std::isfinite(body.Reach) && body.Reach > 0) {
            sum += body.Reach;
            ++reaching;
        }
    }
    if (order.empty()) return pairs;

    // Twice a body's mean reach, so that most bodies take one or two rows.
    const float mean = reaching > 0 ? sum / static_cast<float>(reaching) : 0.5f;
    const int most = ROWS_PER_BODY * static_cast<int>(order.size()) + 4;
    const float row = std::max({2 * mean, (high - low) / static_cast<float>(most), NARROWEST_ROW});
    const float inverseRow = 1 / row;
    const int rows = RowOf(high, low, inverseRow, most - 1) + 1;

    starts.assign(rows + 1, 0);
    for (int i : order) {
        const Body& body = bodies[i];
        // A little more than the reach, so that no rounding leaves out a row or a pair that it covers.
        const float margin = (std::abs(body.At.x) + std::abs(body.At.y)) * 1e-6f + 1e-6f;
        const float reach = std::max(body.Reach, 0.0f) * 1.0001f + margin;
        Span& span = spans[i];
        span = {body.At.x - reach, body.At.x + reach, RowOf(body.At.y - reach, low, inverseRow, rows - 1),
                RowOf(body.At.y + reach, low, inverseRow, rows - 1)};
        for (int r = span.Low; r <= span.High; ++r) ++starts[r];
    }
    SortByLeft();
    for (int r = 1; r < rows; ++r) starts[r] += starts[r - 1];
    starts[rows] = starts[rows - 1];
    entries.resize(starts[rows]);
    // Backwards, each row filled from its end, so that it keeps the order and `starts` holds its first.
    for (auto i = order.rbegin(); i != order.rend(); ++i) {
        for (int r = spans[*i].Low; r <= spans[*i].High; ++r) entries[--starts[r]] = *i;
    }

    for (int r = 0; r < rows; ++r) {
        const int last = starts[r + 1];
        for (int at = starts[r]; at < last; ++at) {
            const int i = entries[at];
            const Span& mine = spans[i];
            for (int next = at + 1; next < last && spans[entries[next]].Left < mine.Right; ++next) {
                const int j = entries[next];
                // Two that share several rows are tried in the lowest of them only.
                if (std::max(mine.Low, spans[j].Low) == r && MayTouch(bodies[i], bodies[j])) {
                    pairs.emplace_back(std::min(i, j), std::max(i, j));
                }
            }
        }
    }
    return pairs;
}
