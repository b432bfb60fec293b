/*
 * Carries an install's attribution between memory, the save file and analytics properties. One
 * table pairs each text member with its save key and its property name, and all three functions
 * loop over it, so loading, saving and reporting cover the same members.
 */
#include "services_ads/attribution/saved_attribution.h"

#include "services/core/vx_easy_save_manager.h"
#include "services_ads/analytics/vx_inner_static_sting.h"

namespace ember {
namespace {

using platform::AttributionInfo;

struct Part {
    std::string AttributionInfo::*text;
    const char* saveKey;
    const char* property;
};

// A row added here is loaded, saved and reported with no other change. A changed saveKey leaves
// whatever was stored under the old one unread.
constexpr Part parts[] = {{&AttributionInfo::network, VxInnerStaticSting::VX_ADJUST_NETWORK, "ad_network"},
                          {&AttributionInfo::campaign, VxInnerStaticSting::VX_ADJUST_CAMPAIGN, "campaign"},
                          {&AttributionInfo::adgroup, VxInnerStaticSting::VX_ADJUST_ADGROUP, "adgroup"},
                          {&AttributionInfo::creative, VxInnerStaticSting::VX_ADJUST_CREATIVE, "creative"}};

}  // namespace

AttributionInfo LoadAttribution() {
    AttributionInfo attribution;
    for (const Part& part : parts)
        attribution.*part.text = VxEasySaveManager::Instance().LoadSimpleData(part.saveKey, "");
    return attribution;
}

void SaveAttribution(const AttributionInfo& attribution) {
    for (const Part& part : parts) VxEasySaveManager::Instance().SaveSimpleData(part.saveKey, attribution.*part.text);
}

EventParams AttributionProperties(const AttributionInfo& attribution) {
    EventParams properties;
    for (const Part& part : parts) properties.Set(part.property, attribution.*part.text);
    return properties;
}

}  // namespace ember
