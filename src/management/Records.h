// Look-ups in a manager's list of records, each of which has an `id`.
#pragma once

#include <algorithm>
#include <vector>

namespace game {

/// Null for an unknown id.
template <class Records>
auto* findRecord(Records& records, int id) {
  const auto found = std::ranges::find(records, id, [](const auto& record) { return record.id; });
  return found == records.end() ? nullptr : &*found;
}

/// A copy of the record, or of the last one for an unknown id.
template <class Record>
Record recordOrLast(const std::vector<Record>& records, int id) {
  const Record* found = findRecord(records, id);
  return found ? *found : records.back();
}

/// A copy of the record, or a new one with that id.
template <class Record>
Record recordOrBlank(const std::vector<Record>& records, int id) {
  const Record* found = findRecord(records, id);
  return found ? *found : Record{.id = id};
}

}  // namespace game
