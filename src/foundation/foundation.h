#pragma once

// The rules, the player and the tables in one include, for the source files of the layers above.

#include "foundation/adapter/sdk_manager.h"
#include "foundation/events/event_center.h"
#include "foundation/presentation/presentation.h"
#include "foundation/records/reward_group.h"
#include "foundation/state/game_set.h"
#include "foundation/tables/user_data_get.h"
#include "foundation/utilities/expand.h"
#include "foundation/utilities/extend_fun.h"
#include "foundation/utilities/qel_log.h"
#include "foundation/utilities/texts.h"
