#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

namespace vantor {

/// Keeps a box of sky, from its origin to (clusterx, clustery, clusterz), filled with drifting clouds.
class cloud_behav : public Component {
public:
    TemplatePtr cloud_1, cloud_2, cloud_3;
    float clusterx = 0; ///< Must be over 10, where new clouds come in.
    float clustery = 0;
    float clusterz = 0;
    int cloud_count_max = 10;
    int cloud_count_cur = 0;
    int spawn_interval = 3; ///< Seconds.
    bool spawn = true;
    Ref<Object> new_cloud;

    /// The first clouds start anywhere in the box, later ones at its windward side.
    void spawn_cloud(bool start);

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    Vec3 start_cloud_pos(bool start) const;
    Routine spawn_cldwn();
};

/// One cloud, a child of its cluster. It goes when it drifts out of the box.
class cloud_self : public Component {
public:
    float speed = 0.1f; ///< Metres a frame along x, and a second along z.

private:
    void onStart() override;
    void onFrame() override;

    Ref<cloud_behav> cld_behav;
};

} // namespace vantor
