#pragma once

#include "platform/files/Log.h"
#include "platform/scene/Object.h"

#include <deque>
#include <mutex>

namespace vantor {

class ScrollList;
struct Place;

/// A scroll list of the latest log lines, coloured by level. It listens from the moment that it is added.
class LogView : public Component {
public:
    LogView();

    static LogView& addTo(Object& parent, const Place& place);
    int errorCount() const;

private:
    struct Line {
        Log::Level level;
        std::string text;
    };

    void onFrame() override;
    void hear(Log::Level level, std::string_view message);

    Ref<ScrollList> list_;
    mutable std::mutex mutex_; ///< Any thread may log.
    std::deque<Line> unseen_;
    int errors_ = 0;
    Log::Listener listener_; ///< Last, so that it stops listening first.
};

} // namespace vantor
