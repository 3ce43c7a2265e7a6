#include <rules/cMovimentoCabecalhoSaida.h>

#include <rules/EntidadeComum.h>
#include <rules/EstadoConexao.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cMovimentoCabecalhoSaida, "Lorvan.cMovimentoCabecalhoSaida");

int32_t cMovimentoCabecalhoSaida::ProximaSequencia() {
    const auto& estado = lorvan::Estado();
    return entidade::ProximoNumeroComCaixa(lorvan::Conexao, "movimento_cabecalho_nota_fiscal_saida_sequencia_seq",
                                           estado.central, estado.sequenciaCentral, 1);
}
