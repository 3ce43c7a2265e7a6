#include <mappers/notasfiscais/cMapMovimentoSaidas.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cMapMovimentoSaidas, "Jarnel.cMapMovimentoSaidas");

cMapMovimentoSaidas::cMapMovimentoSaidas() : cMapeador("cMapMovimentoSaidas", Nivel::Proprio) {}
