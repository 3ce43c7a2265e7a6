#pragma once
// The process-wide nesting counter of connection opens (shared key "8").

#include <rt/Object.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class cPilha : public rt::Object {
public:
    // One level deeper; Valor is accepted and not kept.
    void Push(std::string_view Valor = {});
    // The depth removed, as text, or "" when already at zero.
    std::string Pop();
    bool PilhaVazia();

    int16_t Profundidade() const { return profundidade_; }

private:
    int16_t profundidade_ = 0;
    // One entry per level, holding that level's depth.
    std::vector<int16_t> entradas_;
};
