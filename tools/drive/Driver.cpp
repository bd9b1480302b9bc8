/*
 * Turns each command line into one JSON object. `answer` resets the argument stream and the
 * writer, `run` picks the command, and the handlers read their words through `next` and write
 * results into the object that is still open. Errors are thrown, and `answer` turns them into an
 * "error" text with "ok" false, so the session goes on. The game, its recorded calls and the count
 * of reported missing files carry over from one command to the next.
 */
#include "drive/Driver.h"

#include <utility>

#include "ads/NativeCallbacks.h"
#include "app/ScreenManager.h"
#include "engine/Ports.h"
#include "engine/ports/ImageCodec.h"
#include "engine/widgets/Label.h"
#include "kitchen/StepView.h"
#include "management/restaurant/CaiManager.h"
#include "robot/Cook.h"
#include "robot/Monkey.h"
#include "robot/Owner.h"
#include "robot/Player.h"
#include "robot/Pupil.h"

namespace drive {
namespace {

using namespace engine;
using Json = rapidjson::Writer<rapidjson::StringBuffer>;

// The `write` overloads are chosen by the value's type, which also lets `writeSaved` pass whatever
// a stored value holds.
void write(Json& json, const char* key, const std::string& text) {
  json.Key(key);
  json.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void write(Json& json, const char* key, int number) {
  json.Key(key);
  json.Int(number);
}

void write(Json& json, const char* key, bool flag) {
  json.Key(key);
  json.Bool(flag);
}

void write(Json& json, const char* key, const std::vector<std::string>& texts) {
  json.Key(key);
  json.StartArray();
  for (const std::string& text : texts) json.String(text.c_str());
  json.EndArray();
}

void writeTree(Json& json, const Node& node) {
  json.StartObject();
  write(json, "name", node.name());
  write(json, "class", robot::className(node));
  write(json, "tag", node.tag());
  write(json, "shown", node.isShown());
  write(json, "opacity", node.opacity());
  json.Key("box");
  json.StartArray();
  const Rect box = node.windowBox();
  for (const double value : {box.x, box.y, box.width, box.height}) {
    // JSON has no infinity or NaN, so 0 takes their place. Others are rounded to hundredths:
    // 12.3456 becomes 12.35.
    json.Double(std::isfinite(value) ? std::round(value * 100) / 100 : 0);
  }
  json.EndArray();
  if (const auto* label = dynamic_cast<const Label*>(&node)) write(json, "text", label->text());
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  if (sprite && !sprite->image().empty()) write(json, "image", sprite->image());
  if (const auto* view = dynamic_cast<const game::StepView*>(&node))
    write(json, "step", static_cast<int>(view->getStep()));
  json.Key("children");
  json.StartArray();
  for (const Node* child : node.children()) writeTree(json, *child);
  json.EndArray();
  json.EndObject();
}

}  // namespace

// Reads one word up to white space. A missing or malformed one throws, and the text reaches the
// caller as the "error" of the reply.
template <class T>
T Driver::next(const char* what) {
  T value{};
  if (!(arguments_ >> value)) throw std::invalid_argument(std::string("expected ") + what);
  return value;
}

std::string Driver::answer(const std::string& line) {
  // A new stream drops both the words left over from the last command and its failed state.
  arguments_ = std::istringstream(line);
  buffer_.Clear();
  // The writer has finished one document and must be reset before it can begin another.
  json_.Reset(buffer_);
  json_.StartObject();
  bool ok = true;
  try {
    run(next<std::string>("a command"));
  } catch (const std::exception& error) {
    ok = false;
    // The conversion is needed: a bare `const char*` would choose the bool overload. No command
    // that takes arguments writes keys, so the writer is still directly inside the outer object
    // here.
    write(json_, "error", std::string(error.what()));
  }
  write(json_, "ok", ok);
  write(json_, "scene", static_cast<int>(game::currentScene()));
  json_.EndObject();
  return buffer_.GetString();
}

void Driver::run(const std::string& command) {
  if (command == "wait") {
    robot::wait(next<double>("seconds"));
  } else if (command == "down" || command == "move" || command == "up") {
    touch(command);
  } else if (command == "back") {
    robot::pressBack();
  } else if (command == "away") {
    // Converting a double outside the integer's range is undefined, so it is limited first.
    game_.away(static_cast<std::int64_t>(std::clamp(next<double>("seconds"), -1e12, 1e12)));
  } else if (command == "scene") {
    game::changeScene(static_cast<game::CURRENTSCENE>(next<int>("a scene id")));
  } else if (command == "cook") {
    const int dish = next<int>("a dish id");
    // The record that comes back must carry the id asked for, otherwise the id is refused before
    // anything changes.
    if (game::dishes().getCai(dish).id != dish) throw std::invalid_argument("no such dish");
    game::dishes().chooseDish(dish);
    game::changeScene(game::dishes().getCai(dish).scene);
  } else if (command == "report") {
    if (!game::runNativeCallback(next<std::string>("a callback"))) throw std::invalid_argument("no such callback");
  } else if (command == "tree") {
    json_.Key("tree");
    writeTree(json_, *director().scene());
  } else if (command == "saved") {
    writeSaved();
  } else if (command == "log") {
    writeLog();
  } else if (command == "shot") {
    std::string file;
    // Takes the rest of the line, so this path may contain spaces. The folder after `--shots` is
    // read as one word and may not.
    std::getline(arguments_ >> std::ws, file);
    shoot(file);
  } else if (command == "robot") {
    runRobot();
  } else if (command == "monkey") {
    // Read in its own statement because the order in which function arguments are evaluated is not
    // fixed.
    const auto seed = next<unsigned>("a seed");
    robot::playMonkey(seed, next<double>("seconds"));
  } else {
    throw std::invalid_argument("unknown command " + command);
  }
}

void Driver::runRobot() {
  static const std::map<std::string, void (*)()> kGoals{
      {"dish", robot::cookDish},
      {"tutorial", robot::playTutorial},
      {"game", robot::playGame},
  };
  const auto goal = kGoals.find(next<std::string>("dish, tutorial or game"));
  if (goal == kGoals.end()) throw std::invalid_argument("expected dish, tutorial or game");
  // Stops a `--shots` from an earlier run from taking pictures in this one.
  robot::onMoment = nullptr;
  if (std::string option; arguments_ >> option) {
    if (option != "--shots") throw std::invalid_argument("expected --shots DIR");
    const std::filesystem::path folder = next<std::string>("a folder");
    std::filesystem::create_directories(folder);
    // Counting from 1000 makes the first file start with 1001, so names sort in the order taken up
    // to 9999.
    robot::onMoment = [this, folder, count = 1000](const std::string& label) mutable {
      shoot(folder / (std::to_string(++count) + "-" + label + ".png"));
    };
  }
  goal->second();
}

void Driver::touch(const std::string& command) {
  // Braces guarantee that X is read before Y.
  const Vec2 point{next<float>("X"), next<float>("Y")};
  int finger = 0;
  // The finger is optional and stays 0 when the line ends here.
  arguments_ >> finger;
  if (command == "down") return robot::down(point, finger);
  if (command == "move") return robot::move(point, finger);
  robot::up(point, finger);
}

void Driver::writeSaved() {
  json_.Key("saved");
  json_.StartObject();
  for (const auto& entry : ports().store->values()) {
    std::visit([&](const auto& value) { write(json_, entry.first.c_str(), value); }, entry.second);
  }
  json_.EndObject();
}

void Driver::writeLog() {
  // Calls and sounds are emptied as they are read, so each log holds only what came since the
  // last.
  write(json_, "host", std::exchange(game_.host.calls, {}));
  write(json_, "sounds", std::exchange(game_.audio.played, {}));
  std::vector<std::string> files;
  // The list of missing files is left intact, so an index remembers the place: after three
  // reported files the next log starts at index 3.
  for (; missingReported_ < assets().missing().size(); ++missingReported_) {
    files.push_back(assets().missing()[missingReported_]);
  }
  write(json_, "missing", std::exchange(files, {}));
  // Looping sounds are a state and not events, so they are listed again in each log while they
  // last.
  for (const auto& [id, file] : game_.audio.looping) files.push_back(file);
  write(json_, "looping", files);
}

void Driver::shoot(const std::string& file) {
  if (!ports().images->savePng(game_.shot(), file)) throw std::runtime_error("cannot write \"" + file + "\"");
}

}  // namespace drive
