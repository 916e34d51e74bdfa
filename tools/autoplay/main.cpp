// brix-autoplay: plays whole games through the game driver, the human's side chosen by a deeper
// search, and prints the human's clicks as board-picture pixels, one ply per line ("x y" pairs),
// after a comment line with the game's result. With the program's --seed, the same clicks replay
// the same game in the real window (scripts/xdotool-game).
//   brix-autoplay [--seed N] [--human-limit D] [--first 1|2|3] [--games N]
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "game_driver.h"
#include "geometry.h"

namespace {

struct QuietView : brix::GameView {
  void DrawBoard() override {}
  void AnimatePiece(int, int, int, int, int) override {}
  void DrawPanels() override {}
  void PlaySound(std::string_view) override {}
  bool ConfirmDraw() override { return false; }
  void SetHandCursor(bool) override {}
  void HideAnimation() override {}
};

struct Click {
  int x, y;
};

Click At(brix::Point p) {
  return {brix::kPieceX[p.col] + 15, brix::kPieceY[p.row] + 15};
}

// The human's ply as clicks: placing (point, removal) or moving (from, to, removal).
std::vector<Click> HumanClicks(const brix::GameState& s, int limit, uint64_t seed) {
  brix::SearchRequest r;
  r.side = brix::kHuman;
  r.board = s.Board;
  r.ply = s.PlyCount + 1;
  r.flags = s.LineFlags;
  r.hand1 = s.InHand[0];
  r.hand2 = s.InHand[1];
  r.depthLimit = static_cast<uint8_t>(limit);
  const brix::TSearchResult t = brix::SearchMove(r, brix::SeededDraw(seed)).result;
  auto pt = [](double c, double rw) { return brix::Point{uint8_t(c), uint8_t(rw)}; };
  std::vector<Click> clicks;
  if (s.PlyCount <= 17) {
    clicks.push_back(At(pt(t.Col1, t.Row1)));
    if (t.Col2 != 0) clicks.push_back(At(pt(t.Col2, t.Row2)));
  } else {
    clicks.push_back(At(pt(t.Col1, t.Row1)));
    clicks.push_back(At(pt(t.Col2, t.Row2)));
    if (t.Col3 != 0) clicks.push_back(At(pt(t.Col3, t.Row3)));
  }
  return clicks;
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t seed = 1;
  int humanLimit = 7, first = brix::kFirstHuman, games = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--seed")) seed = std::stoull(argv[i + 1]);
    if (!std::strcmp(argv[i], "--human-limit")) humanLimit = std::stoi(argv[i + 1]);
    if (!std::strcmp(argv[i], "--first")) first = std::stoi(argv[i + 1]);
    if (!std::strcmp(argv[i], "--games")) games = std::stoi(argv[i + 1]);
  }
  for (int g = 0; g < games; ++g) {
    QuietView view;
    brix::PlaySettings settings;
    settings.FirstMoveMode = first;
    brix::GameDriver driver(view, settings);
    driver.setTieDraw(brix::SeededDraw(seed + g));
    driver.NewGame();
    const brix::GameState& s = driver.state();
    std::vector<std::vector<Click>> plies;
    int guard = 0;
    while (s.Turn != brix::kTurnRecorded && ++guard < 2000) {
      if (s.Turn != brix::kTurnHuman) {
        driver.TimerTick();
        continue;
      }
      const int before = s.PlyCount;
      plies.push_back(HumanClicks(s, humanLimit, guard));
      for (const Click& c : plies.back()) driver.MouseUp(c.x, c.y);
      if (s.PlyCount == before && s.Turn == brix::kTurnHuman) {
        std::fprintf(stderr, "the human's clicks did not make a ply\n");
        return 1;
      }
    }
    std::printf("# seed %llu result %d score %d plies %d\n",
                static_cast<unsigned long long>(seed + g), s.GameResult, s.GameScore, s.PlyCount);
    if (games == 1) {
      for (const auto& ply : plies) {
        for (size_t i = 0; i < ply.size(); ++i)
          std::printf(i ? " %d %d" : "%d %d", ply[i].x, ply[i].y);
        std::printf("\n");
      }
    }
  }
  return 0;
}
