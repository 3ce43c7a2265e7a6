#include <core/cPilha.h>

#include <rt/Error.h>

void cPilha::Push(std::string_view) {
    if (profundidade_ == INT16_MAX) rt::Raise(rt::errnum::Overflow);
    ++profundidade_;
    entradas_.push_back(profundidade_);
}

std::string cPilha::Pop() {
    if (profundidade_ <= 0) return {};
    const int16_t removida = entradas_.back();
    entradas_.pop_back();
    --profundidade_;
    return std::to_string(removida);
}

bool cPilha::PilhaVazia() {
    if (profundidade_ != 0) return false;
    entradas_.clear();
    entradas_.shrink_to_fit();
    return true;
}
