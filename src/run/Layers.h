#pragma once

#include <string_view>

/// The numbers of the layers that code refers to; -1 for one that the content lacks.
class Layers {
public:
    /// Looks the layers up afresh.
    static void Init();
    static const Layers& Instance();

    int Default = FindLayer("Default");
    int HitBounceOnly = FindLayer("HitBounceOnly");
    int KeepOnHelmet = FindLayer("KeepOnHelmet");
    int _3DGUI = FindLayer("3DGUI");
    int CELEBRATION = FindLayer("CELEBRATION");
    int _2DGUI = FindLayer("2DGUI");
    int _2DOVERLAY = FindLayer("2DOVERLAY");

private:
    static int FindLayer(std::string_view name);
};
