#pragma once

#include <optional>
#include <string>

#include "foundation/tables/kinds.h"

namespace ember {

/// A guide task's kind, and how much of it is asked for.
struct GuideTask {
    TaskEnum kind;
    uint64_t target;
};

/// Any task that the player is able to do now.
GuideTask DrawGuideTask();

/// The task's line, without its progress. Empty, and logged, for a kind that has none.
std::string GuideTaskText(GuideTask task);

/// The progress of a task that is read from the player's state; empty for one that counts events.
std::optional<uint64_t> MeasureGuideTask(TaskEnum kind);

/// The feature in which the task is done, if a finger should point at one.
std::optional<TipEnum> FeatureOfGuideTask(TaskEnum kind);

}  // namespace ember
