/*
 * Works out which planned files are stale, makes those and records the result. The constructor
 * loads the manifest of the last run into earlier_, plan() compares each file with it by
 * fingerprint, and run() calls the makers still left in planned_. A maker's note is stored beside
 * the fingerprint, so a file that is kept also keeps its note. prune() belongs after the last
 * plan(), because it deletes whatever this run has not named.
 */
#include "bake/Output.h"

#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

namespace bake {
namespace {

constexpr const char* kManifest = ".manifest";
/// Raise it when the same sources must give different files.
constexpr const char* kBakerVersion = "1";

}  // namespace

fs::path doubled(const fs::path& picture) {
  return picture.parent_path() / (picture.stem().string() + "@2x" + picture.extension().string());
}

Output::Output(fs::path folder) : folder_(std::move(folder)) {
  fs::create_directories(folder_);
  for (const std::string& line : split(readFile(folder_ / kManifest), '\n')) {
    std::vector<std::string> fields = split(line, '\t');
    fields.resize(3);  // Most files have no note.
    if (!line.empty()) earlier_[fields[0]] = {fields[1], fields[2], "", {}};
  }
}

void Output::plan(const std::string& file, const std::string& recipe, const std::string& where, Maker make) {
  // Two dots are refused anywhere in the name, so "a..b.png" fails as well as "../b.png".
  if (file.empty() || file[0] == '/' || file.find("..") != std::string::npos) throw Error(where, "bad file name");
  const std::string print = fingerprint(kBakerVersion + recipe);
  // The first promise stands: a second one with the same recipe adds no job, one with another
  // recipe is an error.
  const auto [entry, isNew] = planned_.try_emplace(file, Entry{print, "", where, std::move(make)});
  if (!isNew && entry->second.fingerprint != print) {
    throw Error(where, file + " is already made at " + entry->second.where);
  }
  const auto old = earlier_.find(file);
  if (old != earlier_.end() && old->second.fingerprint == print && fs::exists(folder_ / file)) {
    entry->second.note = old->second.note;
    entry->second.make = nullptr;
  }
}

void Output::planText(const std::string& file, const std::string& content, const std::string& where) {
  plan(file, content, where, [content, where](const fs::path& path) {
    if (!(std::ofstream(path, std::ios::binary) << content << std::flush)) throw Error(where, "cannot write the file");
    return "";
  });
}

std::string Output::resolve(const std::string& file, const std::string& where) const {
  for (const char* prefix : {"", "common/", "sound/", "particle/"}) {
    if (planned_.contains(prefix + file)) return prefix + file;
  }
  throw Error(where, "nothing makes " + file);
}

void Output::run() {
  std::vector<std::pair<fs::path, Entry*>> jobs;
  for (auto& [file, entry] : planned_) {
    if (!entry.make) continue;
    jobs.emplace_back(folder_ / file, &entry);
    fs::create_directories(jobs.back().first.parent_path());
    // The name itself stays listed, so a later prune() can still delete the file.
    earlier_[file] = {};  // Until it is made, whatever stands there is not to be trusted.
  }
  if (jobs.empty()) return;
  saveManifest();

  std::atomic<std::size_t> next = 0;
  std::mutex errorsLock;
  std::string errors;
  const auto work = [&] {
    // Each index is handed out once, so no two threads share an entry and only the error text
    // needs the lock.
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      auto& [path, entry] = jobs[i];
      try {
        entry->note = entry->make(path);
        // An empty maker marks success. After a throw it stays set, the manifest entry stays
        // blank, and the next run tries again.
        entry->make = nullptr;
      } catch (const std::exception& error) {
        const std::scoped_lock lock(errorsLock);
        errors.append(errors.empty() ? "" : "\n").append(error.what());
      }
    }
  };
  std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) worker = std::jthread(work);
  // Destroying the threads joins them, so all notes are written before the loop below reads them.
  workers.clear();

  filesMade_ += static_cast<int>(jobs.size());
  for (const auto& [file, entry] : planned_) {
    if (!entry.make) earlier_[file] = entry;
  }
  saveManifest();
  if (!errors.empty()) throw std::runtime_error(errors);
}

void Output::prune() {
  std::erase_if(earlier_, [this](const auto& entry) {
    if (planned_.contains(entry.first)) return false;
    fs::remove(folder_ / entry.first);
    fs::remove(doubled(folder_ / entry.first));
    return true;
  });
  saveManifest();
}

void Output::saveManifest() const {
  std::ofstream manifest(folder_ / kManifest);
  for (const auto& [file, entry] : earlier_)
    manifest << file << '\t' << entry.fingerprint << '\t' << entry.note << '\n';
}

}  // namespace bake
