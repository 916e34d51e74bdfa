#include "search.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "compact.h"

namespace brix {

using compact::Pos;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Window arithmetic adds a bonus to a negated child value, and each addition may round. Windows
// are widened by this margin (far below the 0.001 step of any real score difference and far
// above the rounding of numbers under 30) so that every ply that could tie or beat a value to the
// last bit is still searched exactly; only plies that are clearly worse are cut.
constexpr double kMargin = 1e-9;

enum Bound : uint8_t { kExact = 1, kLower = 2, kUpper = 3 };

// Memoised node values, keyed by everything a node's value depends on within one search: both
// sides' pieces, flags and hands, and the depth (which fixes the side to move and the ply number).
class Memo {
 public:
  void Begin() {
    if (table_.empty()) table_.resize(kSize);
    // A new generation makes every older entry stale without clearing the table.
    generation_ = (generation_ + 1) & kGenerationMask;
    if (generation_ == 0) {
      std::fill(table_.begin(), table_.end(), Entry{});
      generation_ = 1;
    }
  }

  bool Probe(uint64_t k1, uint64_t k2, double& value, Bound& bound) const {
    const size_t i = Index(k1, k2);
    for (size_t j = i; j < i + 2; ++j) {
      const Entry& e = table_[j];
      if (e.k1 == k1 && (e.k2 & kKeyMask) == k2 && (e.k2 >> 40) == generation_) {
        value = e.value;
        bound = static_cast<Bound>(e.k2 >> 36 & 3);
        return true;
      }
    }
    return false;
  }

  void Store(uint64_t k1, uint64_t k2, double value, Bound bound) {
    const size_t i = Index(k1, k2);
    // Two slots per bucket: reuse the key's own slot or a stale one, else evict the entry nearer
    // the leaves (cheaper to recompute).
    size_t target = i;
    Entry* table = table_.data();
    for (size_t j = i; j < i + 2; ++j) {
      const Entry& e = table[j];
      if ((e.k2 >> 40) != generation_ || (e.k1 == k1 && (e.k2 & kKeyMask) == k2)) {
        target = j;
        break;
      }
      if (((e.k2 >> 32) & 0xF) > ((table[target].k2 >> 32) & 0xF)) target = j;
    }
    table[target] = {k1, k2 | (uint64_t{bound} << 36) | (uint64_t{generation_} << 40), value};
  }

 private:
  struct Entry {
    uint64_t k1 = 0;
    uint64_t k2 = 0;  // flags (32 bits), depth (4), bound (2), generation (24)
    double value = 0;
  };
  static constexpr size_t kSize = size_t{1} << 16;
  static constexpr uint64_t kKeyMask = (uint64_t{1} << 36) - 1;
  static constexpr uint32_t kGenerationMask = (1u << 24) - 1;

  static size_t Index(uint64_t k1, uint64_t k2) {
    uint64_t h = k1 * 0x9E3779B97F4A7C15ull ^ (k2 + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 29;
    return static_cast<size_t>(h & (kSize - 2));
  }

  std::vector<Entry> table_;
  uint32_t generation_ = 0;
};

uint64_t Key1(const Pos& p) {
  return uint64_t{p.men[0]} | uint64_t{p.men[1]} << 24 | uint64_t{p.hand[0]} << 48 |
         uint64_t{p.hand[1]} << 56;
}

uint64_t Key2(const Pos& p, int depth) {
  return uint64_t{p.flags[0]} | uint64_t{p.flags[1]} << 16 | uint64_t(depth) << 32;
}

template <typename F>
void ForEachBit(uint32_t bits, F&& f) {
  while (bits) {
    f(std::countr_zero(bits));
    bits &= bits - 1;
  }
}

// One thread's search below the root. Node() answers in the fail-soft convention: a result at or
// below `alpha` is an upper bound of the node's value, at or above `beta` a lower bound, and
// anything strictly between is the exact value the plain search would compute.
class Searcher {
 public:
  Searcher(int rootPly, int limit, Memo& memo) : rootPly_(rootPly), limit_(limit), memo_(memo) {}

  double Node(const Pos& p, int s, int depth, double alpha, double beta) {
    const int ply = rootPly_ + depth - 1;
    if (depth >= limit_) return Leaf(p, s, ply, alpha, beta);

    const uint64_t k1 = Key1(p), k2 = Key2(p, depth);
    double stored;
    Bound bound;
    if (memo_.Probe(k1, k2, stored, bound)) {
      if (bound == kExact || (bound == kLower && stored >= beta) ||
          (bound == kUpper && stored <= alpha)) {
        return stored;
      }
    }
    ++nodes;

    Window w{alpha, beta};
    if (ply <= 18) {
      Placing(p, s, ply, depth, w);
    } else {
      Moving(p, s, ply, depth, w);
    }

    const double value = w.any ? w.best : kNoPlyBelow;
    const Bound b = !w.any || w.exact || (value > alpha && value < beta) ? kExact
                    : value >= beta                                      ? kLower
                                                                         : kUpper;
    memo_.Store(k1, k2, value, b);
    return value;
  }

  uint64_t nodes = 0;

 private:
  struct Window {
    double alpha, beta;
    double best = -kInf;
    bool any = false;    // a ply has been examined
    bool cut = false;    // the node's value is known to reach beta
    bool exact = false;  // the value is exact whatever the window (a closing estimate)
  };

  // Evaluations are material plus at most kPatternSpan, so a window far from the material value
  // is answered by a bound without looking at patterns.
  static double Leaf(const Pos& p, int s, int ply, double alpha, double beta) {
    const int material = compact::Material(p, s);
    if (material - compact::kPatternSpan >= beta) return material - compact::kPatternSpan;
    if (material + compact::kPatternSpan <= alpha) return material + compact::kPatternSpan;
    return compact::Evaluate(p, s, ply);
  }

  // Scores one ply (child position plus its closing bonus) into the window.
  void Consider(const Pos& child, int s, int depth, double bonus, Window& w) {
    const double childAlpha = bonus - w.beta - kMargin;
    const double childBeta = bonus - w.alpha + kMargin;
    const double r = Node(child, 1 - s, depth + 1, childAlpha, childBeta);
    // Plies that close nothing take the negated child value as it is (-0.0 included).
    const double v = bonus != 0.0 ? -r + bonus : -r;
    w.any = true;
    w.best = std::max(w.best, v);
    if (r <= childAlpha) {
      w.cut = true;  // the ply is worth at least v, which is above beta
    } else if (r < childBeta) {  // exact
      if (v >= w.beta) {
        w.cut = true;
      } else if (v > w.alpha) {
        w.alpha = v;
      }
    }
    // r >= childBeta: the ply is worth at most v, below alpha; it only bounds the node.
  }

  struct Child {
    Pos pos;
    double bonus;
    double guess;
  };
  // Enough for every placement with every removal.
  using Children = std::array<Child, kPointCount * 9>;

  // Searches the children, the most promising first when they are searched further: the order
  // changes which plies are cut, never the value.
  void ConsiderAll(Children& children, int count, int s, int ply, int depth, Window& w) {
    if (count > 1) {
      // Children that are evaluated right away are ordered by material alone, which is cheap and
      // lets the leaf bounds cut the rest.
      const bool leaves = depth + 1 >= limit_;
      for (int i = 0; i < count; ++i) {
        const Pos& c = children[i].pos;
        children[i].guess =
            (leaves ? -compact::Material(c, 1 - s) : -compact::Evaluate(c, 1 - s, ply + 1)) +
            children[i].bonus;
      }
      // Insertion sort: short lists, stable, no allocation.
      for (int i = 1; i < count; ++i) {
        const Child c = children[i];
        int j = i;
        for (; j > 0 && children[j - 1].guess < c.guess; --j) children[j] = children[j - 1];
        children[j] = c;
      }
    }
    for (int i = 0; i < count && !w.cut; ++i)
      Consider(children[i].pos, s, depth, children[i].bonus, w);
  }

  void Placing(const Pos& p, int s, int ply, int depth, Window& w) {
    const int o = 1 - s;
    const uint32_t occupied = p.men[0] | p.men[1];
    const uint32_t empty = ~occupied & 0xFFFFFFu;

    // Which points this node places on is fixed in visiting order: every empty point near the
    // root, deeper only points on a crowded line, plus the first points until one yields a ply.
    Children children;
    int count = 0;
    bool scored = false;
    const double bonus = ClosingBonus(depth);
    ForEachBit(empty, [&](int i) {
      if (depth > 2 && scored && !compact::Crowded(occupied, i)) return;
      Pos c = p;
      c.men[s] |= 1u << i;
      --c.hand[s];
      const int line = compact::ClosedLine(c.men[s], i, p.flags[s]);
      if (line == 0) {
        children[count++] = {c, 0.0, 0.0};
        scored = true;
        return;
      }
      c.flags[s] |= static_cast<uint16_t>(1u << (line - 1));
      ForEachBit(p.men[o], [&](int j) {
        Pos d = c;
        d.men[o] &= ~(1u << j);
        children[count++] = {d, bonus, 0.0};
        scored = true;
      });
    });
    ConsiderAll(children, count, s, ply, depth, w);
  }

  void Moving(const Pos& p, int s, int ply, int depth, Window& w) {
    const uint32_t occupied = p.men[0] | p.men[1];
    // Below the root the first ply in visiting order that closes a line ends the node with an
    // estimate, whatever came before it; so look for it before searching anything.
    Children children;
    int count = 0;
    for (uint32_t from = p.men[s]; from; from &= from - 1) {
      const int i = std::countr_zero(from);
      for (uint8_t to : kNeighbours[i]) {
        if (to == kNoPoint) break;
        if (occupied >> to & 1) continue;
        Pos c = p;
        c.men[s] ^= (1u << i) | (1u << to);
        if (compact::ClosedLine(c.men[s], to, p.flags[s])) {
          w.any = true;
          w.best = compact::Evaluate(c, s, ply) + kClosingEstimate + ClosingBonus(depth);
          w.exact = true;
          return;
        }
        children[count++] = {c, 0.0, 0.0};
      }
    }
    ConsiderAll(children, count, s, ply, depth, w);
  }

  int rootPly_;
  int limit_;
  Memo& memo_;
};

// A root ply in visiting order, with what it leads to.
struct RootPly {
  Pos child{};
  double bonus = 0;
  std::array<uint8_t, 6> coords{};
  bool fixed = false;  // a removal that wins outright: value known without a search
  double value = 0;
  bool exact = false;  // value is the ply's exact value; otherwise the ply is below the best
};

void SetPair(std::array<uint8_t, 6>& coords, int pair, int point) {
  coords[2 * pair] = kPoints[point].col;
  coords[2 * pair + 1] = kPoints[point].row;
}

std::vector<RootPly> RootPlies(const Pos& p, int s, int ply) {
  const int o = 1 - s;
  const uint32_t occupied = p.men[0] | p.men[1];
  std::vector<RootPly> plies;
  const double bonus = ClosingBonus(1);
  if (ply <= 18) {
    ForEachBit(~occupied & 0xFFFFFFu, [&](int i) {
      RootPly r;
      r.child = p;
      r.child.men[s] |= 1u << i;
      --r.child.hand[s];
      SetPair(r.coords, 0, i);
      const int line = compact::ClosedLine(r.child.men[s], i, p.flags[s]);
      if (line == 0) {
        plies.push_back(r);
        return;
      }
      r.child.flags[s] |= static_cast<uint16_t>(1u << (line - 1));
      r.bonus = bonus;
      ForEachBit(p.men[o], [&](int j) {
        RootPly rr = r;
        rr.child.men[o] &= ~(1u << j);
        SetPair(rr.coords, 1, j);
        plies.push_back(rr);
      });
    });
    return plies;
  }
  ForEachBit(p.men[s], [&](int i) {
    // The flag copy belongs to the piece: a line closed by one of its targets stays flagged for
    // the targets after it.
    uint16_t flags = p.flags[s];
    for (uint8_t to : kNeighbours[i]) {
      if (to == kNoPoint) break;
      if (occupied >> to & 1) continue;
      RootPly r;
      r.child = p;
      r.child.men[s] ^= (1u << i) | (1u << to);
      SetPair(r.coords, 0, i);
      SetPair(r.coords, 1, to);
      const int line = compact::ClosedLine(r.child.men[s], to, flags);
      if (line == 0) {
        r.child.flags[s] = flags;
        plies.push_back(r);
        continue;
      }
      flags |= static_cast<uint16_t>(1u << (line - 1));
      r.child.flags[s] = flags;
      r.bonus = bonus;
      ForEachBit(p.men[o], [&](int j) {
        RootPly rr = r;
        rr.child.men[o] &= ~(1u << j);
        SetPair(rr.coords, 2, j);
        if (std::popcount(rr.child.men[o]) <= 2) {
          rr.fixed = true;
          rr.exact = true;
          rr.value = kRootWin + bonus;
        }
        plies.push_back(rr);
      });
    }
  });
  return plies;
}

// Searches are serialised: the memo tables are large and reused from call to call.
std::mutex gSearchMutex;
std::vector<Memo>& MemoPool() {
  static std::vector<Memo> pool(2);
  return pool;
}

// The second core's thread, started once and kept: starting a thread for every search would cost
// as much as a small search.
class Helper {
 public:
  ~Helper() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  // Runs `job` on the helper thread and `own` on this one, and returns when both are done.
  void RunBeside(const std::function<void()>& job, const std::function<void()>& own) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
      job_ = &job;
    }
    wake_.notify_all();
    own();
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return job_ == nullptr; });
  }

 private:
  void Loop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stop_ || job_ != nullptr; });
      if (stop_) return;
      const std::function<void()>* job = job_;
      lock.unlock();
      (*job)();
      lock.lock();
      job_ = nullptr;
      done_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void()>* job_ = nullptr;
  bool stop_ = false;
  std::thread thread_;
};

Helper& SecondCore() {
  static Helper helper;
  return helper;
}

}  // namespace

Pos compact::FromBoard(const TBoard& board, const TFlagBlock& flags, uint8_t hand1, uint8_t hand2) {
  Pos p{};
  for (int i = 0; i < kPointCount; ++i) {
    const uint8_t v = board.at(kPoints[i]);
    if (v == kComputer) p.men[0] |= 1u << i;
    if (v == kHuman) p.men[1] |= 1u << i;
  }
  for (int s = 0; s < 2; ++s) {
    for (int l = 0; l < kLineCount; ++l) {
      if (flags.side[s][l] != 0) p.flags[s] |= static_cast<uint16_t>(1u << l);
    }
  }
  p.hand = {hand1, hand2};
  return p;
}

double Evaluate(uint8_t side, const TBoard& board, int ply, const TFlagBlock& flags, uint8_t hand1,
                uint8_t hand2) {
  return compact::Evaluate(compact::FromBoard(board, flags, hand1, hand2), side - 1, ply);
}

std::string PositionProblem(const SearchRequest& r) {
  if (r.side != kComputer && r.side != kHuman) return "side must be 1 or 2";
  if (r.ply < 1) return "ply must be 1 or more";
  if (r.depthLimit < 1 || r.depthLimit > 9) return "limit must be 1 to 9";
  for (int i = 0; i < 49; ++i) {
    const bool point = PointIndex(i / 7 + 1, i % 7 + 1) >= 0;
    const uint8_t v = r.board.cells[i];
    if (point ? v > kHuman : v != kOffBoard) return "board cells must be empty, 1 or 2";
  }
  for (const TLineFlags& f : r.flags.side) {
    for (int l = 0; l < kLineCount; ++l) {
      if (f[l] != 0 && f[l] != l + 1) return "a line flag must hold 0 or its line number";
    }
  }
  const int hand[2] = {r.hand1, r.hand2};
  for (int s = 0; s < 2; ++s) {
    if (hand[s] > 9) return "a hand holds at most 9 pieces";
    if (CountPieces(static_cast<uint8_t>(s + 1), r.board) + hand[s] > 9) {
      return "side " + std::to_string(s + 1) + " has more than 9 pieces on the board and in hand";
    }
  }
  const int mover = r.side - 1;
  if (r.ply <= 18) {
    const int left = 19 - r.ply;
    if (hand[mover] != (left + 1) / 2 || hand[1 - mover] != left / 2) {
      return "while placing, ply " + std::to_string(r.ply) + " needs " +
             std::to_string((left + 1) / 2) + " in the hand of the side to move and " +
             std::to_string(left / 2) + " in the other";
    }
  } else if (hand[0] != 0 || hand[1] != 0) {
    return "from ply 19 on both hands must be empty";
  }
  return "";
}

TieDraw ClockSeededDraw() {
  return [](int count) {
    std::mt19937_64 rng(static_cast<uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return static_cast<int>(std::uniform_int_distribution<int>(0, count - 1)(rng));
  };
}

TieDraw SeededDraw(uint64_t seed) {
  auto rng = std::make_shared<std::mt19937_64>(seed);
  return [rng](int count) {
    return static_cast<int>(std::uniform_int_distribution<int>(0, count - 1)(*rng));
  };
}

SearchOutcome SearchMove(const SearchRequest& request, const TieDraw& draw,
                         const SearchOptions& options) {
  SearchOutcome out;
  const Pos root = compact::FromBoard(request.board, request.flags, request.hand1, request.hand2);
  const int s = request.side - 1;
  if (request.depthLimit <= 1) {
    out.result.Score = compact::Evaluate(root, s, request.ply);
    return out;
  }
  out.nodes = 1;
  std::vector<RootPly> plies = RootPlies(root, s, request.ply);
  if (plies.empty()) {
    out.result.Score = kNoPlyAtRoot;
    return out;
  }

  // Search the most promising plies first so that the best value is known early and clearly
  // worse plies are cut; the order of visiting decides nothing, the tie list is built afterwards.
  std::vector<int> order(plies.size());
  std::vector<double> guess(plies.size());
  for (size_t k = 0; k < plies.size(); ++k) {
    order[k] = static_cast<int>(k);
    guess[k] = plies[k].fixed
                   ? kInf
                   : -compact::Evaluate(plies[k].child, 1 - s, request.ply + 1) + plies[k].bonus;
  }
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return guess[a] > guess[b]; });

  std::lock_guard<std::mutex> lock(gSearchMutex);
  int threads =
      options.threads > 0 ? options.threads : static_cast<int>(std::thread::hardware_concurrency());
  threads = std::clamp(threads, 1, 2);
  std::vector<Memo>& memos = MemoPool();

  std::atomic<size_t> next{0};
  std::atomic<double> best{-kInf};
  std::atomic<uint64_t> nodes{0};
  for (const RootPly& r : plies) {
    if (r.fixed) {
      double b = best.load();
      while (r.value > b && !best.compare_exchange_weak(b, r.value)) {
      }
    }
  }
  auto work = [&](Memo& memo) {
    memo.Begin();
    Searcher searcher(request.ply, request.depthLimit, memo);
    for (size_t k; (k = next.fetch_add(1)) < order.size();) {
      RootPly& r = plies[order[k]];
      if (r.fixed) continue;
      // Only a ply that may reach the best so far needs its exact value.
      const double childBeta = r.bonus - best.load() + kMargin;
      const double v = searcher.Node(r.child, 1 - s, 2, -kInf, childBeta);
      if (v >= childBeta) continue;
      r.value = r.bonus != 0.0 ? -v + r.bonus : -v;
      r.exact = true;
      double b = best.load();
      while (r.value > b && !best.compare_exchange_weak(b, r.value)) {
      }
    }
    nodes += searcher.nodes;
  };
  // A second thread pays off only for searches deep enough to outweigh starting it.
  if (threads == 2 && plies.size() > 1 && request.depthLimit >= 4) {
    SecondCore().RunBeside([&] { work(memos[1]); }, [&] { work(memos[0]); });
  } else {
    work(memos[0]);
  }
  out.nodes += nodes.load();

  const double top = best.load();
  for (const RootPly& r : plies) {
    if (r.exact && r.value == top && out.ties.count < kMaxTies) out.ties.push({r.value, r.coords});
  }
  const TTieEntry& chosen = out.ties.entries[out.ties.count >= 2 ? draw(out.ties.count) : 0];
  const auto& c = chosen.Coords;
  out.result = {chosen.Score, double(c[0]), double(c[1]), double(c[2]),
                double(c[3]), double(c[4]), double(c[5])};
  return out;
}

}  // namespace brix
