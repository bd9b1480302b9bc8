/*
 * Prepares the curry's ingredients on one board: potato, onion and carrot are peeled in popups,
 * cut where needed and moved to plates, and the chicken is diced last and stays on the board. What
 * will appear on the board is hidden at the start and shown as the steps reach it. The cutting
 * handlers find their pieces by comparing tags with the number of the line just cut, so the tags
 * in the layout and the arithmetic here must change together.
 */
#include "kitchen/minigames/PeelingViews.h"
#include "kitchen/minigames/YangCongPiView.h"
#include "recipes/curry_chicken/Stages.h"

namespace game {
namespace {

constexpr GAME_STEP kPeelPotato{81};
constexpr GAME_STEP kSlicePotato{82};
constexpr GAME_STEP kSlicesSettle{83};
constexpr GAME_STEP kDicePotato{84};
constexpr GAME_STEP kPlatePotato{85};
constexpr GAME_STEP kPeelOnion{86};
constexpr GAME_STEP kPlateOnion{87};
constexpr GAME_STEP kPeelCarrot{88};
constexpr GAME_STEP kSliceCarrot{89};
constexpr GAME_STEP kPlateCarrot{90};
constexpr GAME_STEP kTakeChicken{91};
constexpr GAME_STEP kDiceChicken{92};

constexpr float kPartSeconds = 0.3f;

const DragStyle kDicedPotato{.file = "VX/CF/galiji/tdksheng.png", .scale = 0.93f, .anchor = {0.5f, 0.5f}};
const DragStyle kSlicedOnion{.file = "VX/CF/galiji/qieyangcong/yangcong.png", .scale = 0.45f};
const DragStyle kSlicedCarrot{.file = "VX/CF/galiji/huluobo/ppz.png", .scale = 0.55f, .anchor = {0.5f, 0.5f}};

}  // namespace

void GaLiJiRou1View::onRun() {
  loadUI("vx_csb/CF_galiji_1.csb");
  for (const Node* food : all("qie/*")) {
    for (Node* part : food->children()) {
      // These two groups stay visible themselves and have their children hidden, because a line or
      // slice shown later would remain unseen under a hidden parent. Other parts are hidden whole.
      const bool appearsBitByBit = part->name() == "jindu" || part->name() == "pian";
      conceal(appearsBitByBit ? Nodes(part->children()) : Nodes(*part));
    }
  }
  conceal("pan/*");
  shakeWhenUnwanted("dao");
  goOnAfter(kAfterLoading, kPeelPotato);
}

void GaLiJiRou1View::decodeStep() {
  switch (step) {
    case kPeelPotato:
      return askToOpen<TuDouPiView>({.item = "cailiao/tudou", .target = "zhenban"}, kSlicePotato,
                                    [this] { addTuDou(); });
    case kSlicePotato:
      return addTuDouJinDu();
    case kSlicesSettle:
      // Gives the slices freed by the last line time to come to rest before the dicing begins.
      return goOnAfter(0.5f, kDicePotato);
    case kDicePotato:
      return addTuDouPianJinDu();
    case kPlatePotato:
      return askToPlate({.item = "qie/tudoupian/pian", .target = "panzi1", .drag = kDicedPotato, .next = kPeelOnion},
                        "qie/tudoupian/pian/@1/@1", "pan/tudou");
    case kPeelOnion:
      return askToOpen<YangCongPiView>({.item = "cailiao/yangcong", .target = "zhenban"}, kPlateOnion);
    case kPlateOnion:
      // The onion has no cutting step on the board, so its sliced form is shown here, right after
      // the popup.
      reveal("qie/yangcong/@0");
      return askToPlate({.item = "qie/yangcong", .target = "panzi3", .drag = kSlicedOnion, .next = kPeelCarrot},
                        "qie/yangcong/@0", "pan/yangcong");
    case kPeelCarrot:
      return askToOpen<HuLuoBoPiView>({.item = "cailiao/huluobo", .target = "zhenban"}, kSliceCarrot,
                                      [this] { addHuLuoBo(); });
    case kSliceCarrot:
      return addHuLuoBoJinDu();
    case kPlateCarrot:
      return askToPlate({.item = "qie/huluobo/pian", .target = "panzi3", .drag = kSlicedCarrot, .next = kTakeChicken},
                        "qie/huluobo/pian/@4", "pan/huluobo");
    case kTakeChicken:
      return askForChicken();
    case kDiceChicken:
      return addJiRouJinDu();
    case STEP_GALIJIROU_END1:
      return finishStage();
  }
}

void GaLiJiRou1View::askToPlate(Bring bring, const char* piece, const char* heap) {
  // The hint runs from one chosen piece to the heap it will become, not from the item to the plate
  // that catches it.
  hands().addMoveHead(ui(piece), ui(heap));
  bring.grabsByChildren = true;
  // Must be qualified: the overload of this class hides the one of StageView, which takes two
  // arguments.
  StageView::askToPlate(std::move(bring), heap);
}

void GaLiJiRou1View::askForChicken() {
  const auto layDown = [this](Node&) {
    dropIn("qie/jirou/jirou");
    // The shadow waits for the chicken to come down; shown at once, it would lie on an empty
    // board.
    after(0.3f, [this] { reveal("qie/jirou/yingzi"); });
  };
  askToBring({.item = "cailiao/jirou",
              .target = "zhenban",
              .hint = Hint::DragHand,
              .onArrive = layDown,
              .advance = Advance::OnRelease,
              .next = kDiceChicken});
}

void GaLiJiRou1View::addTuDou() {
  dropIn("qie/tudou/tudou");
}

void GaLiJiRou1View::addHuLuoBo() {
  dropIn("qie/huluobo/huluobo");
}

void GaLiJiRou1View::addTuDouJinDu() {
  const auto slice = [this](int line) {
    // The last line leaves a slice on either side.
    freeSlices("qie/tudou/tudou/*", "qie/tudoupian/pian/*", line, line < 3 ? line : line + 1);
  };
  askToCut({.lines = "qie/tudou/jindu/*", .onLine = slice, .next = kSlicesSettle});
}

void GaLiJiRou1View::addTuDouPianJinDu() {
  // Lines up to 8 part the pieces sideways; later ones run across all the slices at once.
  const auto runsAcross = [](int line) { return line > 8; };
  const auto dice = [this, runsAcross](int line) {
    for (const Node* slice : all("qie/tudoupian/pian/*")) {
      if (runsAcross(line)) {
        // A line across moves the same three children in every slice, whatever their tags.
        shift(Nodes{"@0", "@1", "@2"}.in(*slice), {0, 30}, kPartSeconds);
        continue;
      }
      for (Node* piece : tagged(slice->children(), line, line + 1)) {
        shift(*piece, {piece->tag() % 2 == 1 ? -20.f : -10.f, 0}, kPartSeconds);
      }
    }
  };
  askToCut({.lines = "qie/tudoupian/jindu/*", .turnsKnife = runsAcross, .onLine = dice, .next = kPlatePotato});
}

void GaLiJiRou1View::addHuLuoBoJinDu() {
  const auto slice = [this](int line) {
    // The first line takes off the leaves and frees no slice.
    if (line == 1) return shift("qie/huluobo/huluobo/ye", kOneScreenLeft, 1);
    freeSlices("qie/huluobo/huluobo/*", "qie/huluobo/pian/*", line, line + 1);
    if (line >= 6) conceal(tagged("qie/huluobo/huluobo/*", 8));  // The tip goes with the last cut.
  };
  askToCut({.lines = "qie/huluobo/jindu/*", .onLine = slice, .next = kPlateCarrot});
}

void GaLiJiRou1View::addJiRouJinDu() {
  // The other way round from the potato: here the low line numbers run across.
  const auto runsAcross = [](int line) { return line <= 5; };
  const auto dice = [this, runsAcross](int line) {
    const auto part = [this, line](const Nodes& pieces, Vec2 direction) {
      for (Node* piece : tagged(pieces, line, line + 1)) {
        // The shift shrinks as the tag grows, 27 for tag 1 and 12 for tag 6, so pieces cut by the
        // same line end up 3 further apart. From tag 10 on it would be zero or reversed.
        shift(*piece, direction * static_cast<float>(30 - 3 * piece->tag()), kPartSeconds);
      }
    };
    const std::vector<Node*> columns = all("qie/jirou/jirou/*");
    // A lengthwise line moves whole columns, and the pieces already parted inside them go along; a
    // line across looks for its tags inside every column.
    if (!runsAcross(line)) return part(columns, {-1, 0});
    for (const Node* column : columns) part(column->children(), {0, 1});
  };
  askToCut({.lines = "qie/jirou/jindu/*", .turnsKnife = runsAcross, .onLine = dice, .next = STEP_GALIJIROU_END1});
}

}  // namespace game
