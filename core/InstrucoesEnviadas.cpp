/*
 * Routes each noted text to the recorder constructed last, or drops it when none is registered.
 */
#include <core/InstrucoesEnviadas.h>

namespace {
GravadorInstrucoes* gravador = nullptr;
}

GravadorInstrucoes::GravadorInstrucoes() { gravador = this; }

GravadorInstrucoes::~GravadorInstrucoes() {
    // Destroying an older recorder must not unregister a newer one.
    if (gravador == this) gravador = nullptr;
}

void GravadorInstrucoes::Anota(std::string_view texto) {
    if (gravador) gravador->instrucoes_.emplace_back(texto);
}
