#pragma once

#include <string_view>

#include "bus/controller/BusCockpit.h"

namespace vantor {

/// Finds the active parts of a model whose names contain a part code, depth first.
class PartFinder {
public:
    /// The collider that a part gets when it is found, so that the driver can click it.
    enum class Click { None, Sphere, Triangles };

    explicit PartFinder(Object& root);

    const std::vector<Ref<Object>>& all() const { return parts_; }
    std::vector<Ref<Object>> objects(std::string_view code, Click click = Click::None) const;
    /// A part without a renderer gives an empty entry.
    Renderers renderers(std::string_view code, Click click = Click::None) const;

    /// Each of these leaves its field alone, and gives false, when nothing matches. A single field takes the last
    /// match.
    bool bind(std::string_view code, Ref<Object>& field) const;
    bool bind(std::string_view code, Ref<Renderer>& field, Click click = Click::None) const;
    bool bind(std::string_view code, Renderers& field, Click click = Click::None) const;

private:
    std::vector<Ref<Object>> parts_;
};

} // namespace vantor
