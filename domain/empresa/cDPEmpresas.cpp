#include <domain/empresa/cDPEmpresas.h>

#include <string>

#include <rt/Format.h>

#include <domain/empresa/cDPDatasAtualizacoes.h>

cDPEmpresas::cDPEmpresas() = default;
cDPEmpresas::~cDPEmpresas() = default;

void cDPEmpresas::PercComissaoVenda(rt::Currency valor) {
    percComissaoVenda_ = rt::RoundHalfAway(valor, 2);
}

void cDPEmpresas::AdicioneDatasAtualizacoes(const std::shared_ptr<cDPDatasAtualizacoes>& DPDataAtualizacoes) {
    prop::Definido(DPDataAtualizacoes).DPEmpresa.LigaAoPai(weak_from_this().lock());
    colDatasAtualizacoes()->Add(rt::Variant(DPDataAtualizacoes), rt::Variant(std::to_string(ValorEnum(DPDataAtualizacoes->tipo))));
}
