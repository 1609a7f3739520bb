#include "reading/furigana_setting.h"

#include <cstdlib>
#include <cstring>
#include <map>

namespace sansu {
namespace {

// Everything runs on the one user-interface thread, so the setting needs no lock.
struct Setting {
    bool shown = [] {
        const char* env = std::getenv("SANSU_FURIGANA");
        return env && std::strcmp(env, "1") == 0;
    }();
    int next = 0;
    std::map<int, std::function<void(bool)>> watchers;
};

Setting& setting()
{
    static Setting s;
    return s;
}

} // namespace

bool FuriganaShown() { return setting().shown; }

void SetFuriganaShown(bool shown)
{
    Setting& s = setting();
    if (s.shown == shown)
        return;
    s.shown = shown;
    // A watcher may stop watching while it is told.
    const auto watchers = s.watchers;
    for (const auto& [id, changed] : watchers)
        changed(shown);
}

std::function<void()> WatchFurigana(std::function<void(bool shown)> changed)
{
    Setting& s = setting();
    const int id = s.next++;
    s.watchers.emplace(id, std::move(changed));
    return [id] { setting().watchers.erase(id); };
}

} // namespace sansu
