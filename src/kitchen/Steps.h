// What a recipe can ask for in a step, each with the numbers of that use. `StageView` carries them out.
#pragma once

#include "framework/DropView.h"
#include "kitchen/Dots.h"
#include "kitchen/Nodes.h"
#include "kitchen/StepView.h"
#include "services/HeadManager.h"

namespace game {

using Callback = std::function<void()>;
/// The step that follows; without one, the recipe's own callback goes on.
using NextStep = std::optional<GAME_STEP>;

/// The opacity of what is not there yet, but can already be hit.
constexpr int kUnseen = 1;
constexpr Vec2 kOneScreenRight{kReferenceSize.width, 0};
constexpr Vec2 kOneScreenLeft{-kReferenceSize.width, 0};
/// How far a slice or a plate falls into its place; whole things fall twice as far.
constexpr float kShortFall = 50;

/// Where a dragged thing works, in fractions of its size from the finger.
constexpr Vec2 kAtFinger{0, 0};
constexpr Vec2 kItemTip{-0.3f, 0.3f};
constexpr Vec2 kKnifeTip{-0.33f, 0.25f};
constexpr Vec2 kBladeMiddle{-0.14f, 0.24f};
constexpr Vec2 kSpatulaTip{-0.58f, -0.01f};
constexpr Vec2 kSkimmerTip{-0.55f, -0.08f};

inline const DragStyle kKnife{.file = "VX/CF/caidao.png", .scale = 1, .anchor = {0.5f, 0.5f}};
inline const DragStyle kSpatula{.file = "VX/CF/galiji/muchan.png"};
constexpr const char* kSkimmerPicture = "VX/CF/tudoushalan/zhu/loushao_4.png";
constexpr const char* kOilPicture = "VX/CF/galiji/you_2.png";

// Sounds that most dishes share.
constexpr const char* kPourSound = "daoshui.mp3";
constexpr const char* kSprinkleSound = "daotang.mp3";
constexpr const char* kCutSound = "qie.mp3";
constexpr const char* kPeelSound = "VX/CF/tudoushalan/bopi.mp3";
constexpr const char* kPlopSound = "VX/CF/tudoushalan/lao.mp3";
constexpr const char* kStirSound = "VX/CF/galiji/chao.mp3";
constexpr const char* kFryingSound = "VX/CF/zhaxia/zha.mp3";
constexpr const char* kMixerSound = "VX/CF/jiaoban.mp3";
constexpr const char* kBurnerSound = "VX/CF/huangyoutudou/kaoxiang.mp3";
constexpr const char* kStoveKnobSound = "VX/CF/tudoushalan/kaiguan.mp3";
constexpr const char* kOvenKnobSound = "VX/CF/huangyoutudou/kaiguan.mp3";

/// How the player is shown what to take.
enum class Hint : std::uint8_t {
  None,
  HandBelow,     ///< The tool hand.
  HandAbove,     ///< The tool hand, flipped.
  SlideIn,       ///< The thing slides in, and then gets the flipped hand.
  SlideInBelow,  ///< The same with the hand from below.
  DragHand,      ///< A hand that drags from the thing to its target; only for `Bring`.
};

/// When work that is complete moves the step on.
enum class Advance : std::uint8_t { AtOnce, OnRelease };

/// Raw touch handlers, for what no other request covers. The first task whose `began` answers true gets the touch.
struct Task {
  Nodes items;  ///< Tools that the task uses, and that therefore do not shake.
  std::function<bool(const Touch&)> began;
  std::function<void(const Touch&)> moved;
  std::function<void(const Touch&)> ended;
};

/// Drag a tool about. The other drags are built on it.
struct Use {
  Nodes item;
  Hint hint = Hint::HandAbove;
  DragStyle drag;
  Vec2 tip = kItemTip;
  bool grabsByChildren = false;  ///< The item is taken by touching one of its children.
  Callback onTake;
  /// On every move while the copy is visible.
  std::function<void(Vec2 tip)> onMove;
  /// After the guide hands have gone, before the copy flies back.
  Callback onRelease;
  bool staysInHand = false;  ///< If it is still held from an earlier step, that counts as taking it.
  float hintAfter = 0;       ///< Seconds before the first hint; the item can be taken meanwhile.
};

/// Drag an item onto a target. There the hints go, the item goes to opacity 0 and its copy hides.
struct Bring {
  Nodes item;  ///< With several, each may be brought.
  Nodes target;
  Hint hint = Hint::HandAbove;
  DragStyle drag;
  Vec2 tip = kItemTip;
  float reach = 0;  ///< The width of a square about the tip, of which any part may touch the target.
  bool grabsByChildren = false;
  /// A guide hand stands on the target while the item is held; never with the drag hand.
  bool guides = true;
  bool usesUp = true;  ///< False leaves the item's opacity alone.
  Nodes empties;       ///< Hidden on arrival, such as what a bowl held.
  std::function<void(Node& item)> onArrive;
  Advance advance = Advance::AtOnce;
  /// The step goes on only when this holds; by default, after one arrival.
  std::function<bool()> until;
  NextStep next;
};

/// Tap something under the tapping hand. It acts on release, wherever the finger is.
struct Tap {
  Nodes item;
  float reach = 0;  ///< The side of a square around the finger that need only touch the item.
  std::optional<HEADPOSITION> hand = HEAD_CENTER;
  bool handLeavesOnPress = false;
  std::string sound;
  Callback then;
  NextStep next;
};

/// Follow dotted lines with the tool "dao", one after the other. A line that is let go half-way starts again.
struct Cut {
  Nodes lines;  ///< Such as "jindu/*".
  Hint hint = Hint::HandBelow;
  DragStyle drag = kKnife;
  Vec2 tip = kKnifeTip;
  bool staysInHand = false;
  bool showsLines = true;  ///< False where the recipe shows the line itself; it then stays when the tool is let go.
  bool keepsDots = false;  ///< A line that is let go keeps its lit dots instead.
  bool anyOrder = false;   ///< Of a line's dots.
  float hintAfter = 0;     ///< Seconds before the first hint, such as while a popup grows.
  dots::Feel feel;
  std::string sound = kCutSound;
  /// Which lines, by tag, are cut with the knife turned on its side.
  std::function<bool(int tag)> turnsKnife;
  std::function<void(int tag)> onLine;
  Advance advance = Advance::OnRelease;
  Callback then;
  NextStep next;
};

/// Follow a dotted line with the finger, which may come down anywhere. Lit dots stay lit.
struct Trace {
  Nodes line;
  dots::Feel feel;
  Callback onAllLit;
  Advance advance = Advance::AtOnce;
  Callback then;
  NextStep next;
};

/// Rub pieces off with a tool or with the finger, which may come down anywhere.
struct Rub {
  Nodes pieces;
  std::optional<Use> tool;
  int movesPerPiece = 1;
  std::string sound = kPeelSound;
  std::function<void(Node& piece)> takeOff;  ///< By default a piece flies off to one side.
  Nodes bar;                                 ///< A loading bar that shows the share of the pieces that are off.
  std::function<void(Node& piece, int rubbedOff)> onPiece;
  Advance advance = Advance::OnRelease;
  Callback then;
  NextStep next;
};

/// Put the finger on something and move it, anywhere: each move turns the thing by 10 degrees.
struct Turn {
  Nodes item;
  float lastAngle = 360;  ///< Beyond it the thing starts again from 0.
  Callback onMove;
  /// Once this holds moves do nothing, and the release goes on.
  std::function<bool()> until;
  NextStep next;
};

/// Carry food from one place to another in a ladle, which stays full across releases.
struct Scoop {
  /// A picture of the food, in the dragged copy's own coordinates.
  struct Load {
    std::string file;
    Vec2 at;
    float scale = 1;
    float rotation = 0;
  };

  Nodes tool;
  Nodes food;  ///< The children of the tool that show it is full.
  Nodes from;
  Nodes to;
  Hint hint = Hint::HandAbove;
  DragStyle drag;
  Vec2 tip = kSkimmerTip;
  std::vector<Load> load;
  int scoops = 1;
  std::string serveSound = kPlopSound;
  /// Both get the number of the scoop, from 0. They play the clips, with `hideCopyFor`.
  std::function<void(int scoop)> onScoop;
  std::function<void(int scoop)> onServe;
  /// On the release after the last scoop was served.
  Callback then;
  NextStep next;
};

/// Keep the thermometer "wenduji" within a band with the heat panel, until the bar "jindu" is full: 101 ticks of 0.1 s.
struct HoldHeat {
  float risePerLevel = 0.002f;
  float low = 0.29f;
  float high = 0.67f;
  std::function<void(float progress)> onProgress;  ///< Every tick within the band.
  Callback onHalf;
  /// When the thermometer reaches its top. With it the ticks end there; without it nothing happens.
  Callback onBoilOver;
  NextStep next;
};

/// Move the spatula in the area "chao" until the bar "jindu" is full, 101 moves, and let go.
struct Stir {
  Nodes tool = "chanzi";
  Hint hint = Hint::HandAbove;
  Nodes covers;           ///< The still that the clips stand in for, until the step is over.
  std::string clip;       ///< Looped from the start,
  std::string halfClip;   ///< and from the middle.
  bool keepsBar = false;  ///< The full bar stays for the recipe to put away.
  Callback then;
  NextStep next;
};

/// A clip that plays once in place of a still.
struct Clip {
  std::string file;
  std::string animation;  ///< Empty for the whole timeline.
  Nodes covers;           ///< Hidden while it plays.
  Nodes adds;             ///< Shown from its start, such as what is poured into the covered pot.
  Nodes returns;          ///< Back at opacity 255 at its end, such as the jug that poured.
  std::string sound;
  std::string loopSound;
  float seconds = 0;
  bool loops = false;
  int z = 0;  ///< At 0 it lies over the layout's own nodes.
  Callback then;
  NextStep next;
};

}  // namespace game
