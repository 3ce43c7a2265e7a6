// The save of titles: numbers, the rows of duplicata_receber and
// contas_apagar, the removal of the automatically generated receivable a
// title replaces, the rental-point link and the link of a payable to the
// settled payable it came from. The other members are in the
// cMapFinanceiro*.cpp files beside this one.

#include <mappers/financeiro/cMapFinanceiro.h>

#include <mappers/financeiro/TituloComum.h>
#include <mappers/financeiro/cMapFinanceiroPontoLoc.h>
#include <mappers/frame/ChaveDaLoja.h>
#include <mappers/frame/ColunasSql.h>
#include <mappers/frame/NivelConexao.h>

#include <domain/financeiro/cDPFinanceiro.h>

#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Date.h>

COM_REGISTER_CLASS(cMapFinanceiro, "Jarnel.cMapFinanceiro");

namespace {

// An amount in an audit history: two decimals, a comma before them, no
// thousands separator ("1234,50").
std::string ValorDoHistorico(const rt::Currency& valor) {
    const int64_t centavos = valor.RoundHalfAway(2).Raw() / 100;
    const int64_t absoluto = centavos < 0 ? -centavos : centavos;
    std::string centavosTexto = std::to_string(absoluto % 100);
    if (centavosTexto.size() < 2) centavosTexto = "0" + centavosTexto;
    return (centavos < 0 ? "-" : "") + std::to_string(absoluto / 100) + "," + centavosTexto;
}

int32_t NumeroDoTexto(const std::string& texto) { return rt::CLng(rt::Variant(rt::Val(texto))); }

// Every column of duplicata_receber this mapper writes but the key.
ColunasSql ColunasReceber(const cDPFinanceiro& t) {
    ColunasSql c;
    c.Numero("empresa", t.DPEmpresa()->Codigo)
        .Numero("tipo_de_documento", t.DPTipoDocumento()->Codigo)
        .Texto("nome_do_documento", t.DPTipoDocumento()->Descricao())
        .Numero("codigo_do_cliente", t.DPPessoa()->Codigo)
        .Texto("nome_do_cliente", t.DPPessoa()->RazaoSocial)
        .Numero("codigo_emitido", t.CodigoEmitido)
        .Texto("nome_emitido", t.NomeEmitido)
        .Numero("codigo_portador", t.DPPortador()->Codigo)
        .Texto("nome_portador", t.DPPortador()->NomeBanco)
        .Data("data_de_entrada", t.DataEntrada)
        .Data("data_de_emissao", t.DataEmissao)
        .Texto("numero_da_duplicata", t.NumeroDuplicata)
        .Texto("agencia", t.Agencia)
        .Texto("banco", t.Banco)
        .Data("data_do_vencimento", t.DataVencimento)
        .Data("data_prorrogado", t.DataProrrogado)
        .Data("data_previsao", t.DataPrevisao)
        .Valor("valor_do_vencimento", t.ValorVencimento)
        .Valor("saldo", t.Saldo)
        .Valor("valor_juros", t.ValorJuros)
        .Numero("numero_da_nf", NumeroDoTexto(t.NumeroNF))
        .Texto("serie_nf", t.SerieNf)
        .Numero("vendedor", t.DPFuncionario()->Codigo)
        .Texto("perdidos", t.Perdidos)
        .Texto("observacoes", t.Observacoes)
        .Numero("codigo_fornecedor", t.CodigoFornecedor)
        .Texto("nome_fornecedor", t.NomeFornecedor)
        .Data("data_remessa", t.DataRemessa)
        .Numero("descontados", t.Descontados)
        .Numero("codigo_usuario", t.DPUsuario()->Codigo)
        .Texto("nome_usuario", t.DPUsuario()->Nome)
        .Data("data", rt::Today())
        .Texto("time", titulocomum::HoraDoRegistro())
        .Numero("liquidacao_titulos", t.LiquidacaoTitulos)
        .Texto("cgc_terceiro", t.CgcTerceiro)
        .Numero("codigo_conveniado", t.CodigoConveniado)
        .Texto("nome_conveniado", t.NomeConveniado)
        .Texto("comissao", t.Comissao)
        .Data("data_pgto_comissao", t.DataPgtoComissao)
        .Texto("impresso", t.Impresso)
        .Texto("numero_pedido", std::to_string(t.NumeroPedido))
        .Texto("nosso_numero", t.NossoNumero)
        .Numero("sequencia_nf", t.SequenciaNF)
        .Texto("conta_corrente", t.ContaCorrente);
    return c;
}

// Every column of contas_apagar this mapper writes but sequencia and
// numero_do_documento (written on insert only).
void ColunasPagar(const cDPFinanceiro& t, ColunasSql& c) {
    c.Numero("empresa", t.DPEmpresa()->Codigo)
        .Numero("codigo", t.DPPessoa()->Codigo)
        .Texto("nome", t.DPPessoa()->RazaoSocial)
        .Numero("tipo_documento", t.DPTipoDocumento()->Codigo)
        .Texto("nome_documento", t.DPTipoDocumento()->Descricao())
        .Data("data_de_entrada", t.DataEntrada)
        .Data("data_de_emissao", t.DataEmissao)
        .Data("data_do_vencimento", t.DataVencimento)
        .Data("data_prorrogacao", t.DataProrrogado)
        .Data("data_previsao", t.DataPrevisao)
        .Valor("valor", t.ValorVencimento)
        .Valor("desconto", t.ValorDesconto)
        .Valor("valor_juros", t.ValorJuros)
        .Valor("valor_restante", t.Saldo)
        .Numero("codigo_portador", t.DPPortador()->Codigo)
        .Texto("nome_portador", t.DPPortador()->NomeBanco)
        .Texto("numero_da_conta", t.DPPlanoConta()->ContaContabil)
        .Texto("nome_conta", t.DPPlanoConta()->Descricao)
        .Numero("numero_nf", NumeroDoTexto(t.NumeroNF))
        .Texto("serie_nf", t.SerieNf)
        .Texto("perdidos", t.Perdidos)
        .Texto("observacoes", t.Observacoes)
        .Numero("codigo_usuario", t.DPUsuario()->Codigo)
        .Texto("nome_usuario", t.DPUsuario()->Nome)
        .Data("data", rt::Today())
        .Texto("time", titulocomum::HoraDoRegistro())
        .Numero("cod_custo", t.CodigoCentroCusto);
}

std::string HistoricoPagar(const char* inicio, const cDPFinanceiro& t) {
    return inicio + t.NumeroDuplicata + " Valor R$: " + ValorDoHistorico(t.ValorVencimento) + " " +
           t.DPPessoa()->RazaoSocial + " Seq.: " + std::to_string(t.IDFinanceiro);
}

}  // namespace

cMapFinanceiro::cMapFinanceiro() : cMapeador("cMapFinanceiro", Nivel::Nenhum) {}

bool cMapFinanceiro::ComNivel(const std::function<bool()>& corpo) {
    NivelConexao nivel(Gerente());
    return corpo();
}

bool cMapFinanceiro::Salvar(std::shared_ptr<rt::Collection>& colFinanceiro, bool* bolExcluirGeracaoAutm) {
    return Protege("Salvar", false, [&] {
        return ComNivel([&] {
            TransacaoPersistencia transacao(Gerente());
            if (!IniciaPersistenciadaColecao(colFinanceiro, bolExcluirGeracaoAutm)) {
                transacao.Desfaz();
                return false;
            }
            transacao.Confirma();
            return true;
        });
    });
}

bool cMapFinanceiro::IniciaPersistenciadaColecao(std::shared_ptr<rt::Collection>& colColecao,
                                                 bool* bolExcluirGeracaoAutm) {
    return Protege("IniciaPersistenciadaColecao", false, [&] {
        const bool excluirGerados = bolExcluirGeracaoAutm && *bolExcluirGeracaoAutm;
        if (!colColecao) return true;
        for (const auto& elemento : *colColecao) {
            auto titulo = elemento.AsObject<cDPFinanceiro>();
            if (!titulo) rt::Raise(rt::errnum::TypeMismatch, "A coleção de títulos contém um objeto que não é título.");
            if (titulo->Receber) {
                if (excluirGerados) ExcluirpelaGeracaoAutTitulos(*titulo);
                if (!PersisteDadosnaTabelaReceber(titulo)) return false;
            } else {
                const rt::Variant r = PersisteDadosnaTabelaPagar(titulo);
                if (r.IsEmpty() || !rt::CBool(r)) return false;
            }
        }
        return true;
    });
}

bool cMapFinanceiro::PersisteDadosnaTabelaReceber(std::shared_ptr<cDPFinanceiro>& cDPFinanceiros) {
    return Protege("PersisteDadosnaTabelaReceber", false, [&] {
        auto& t = prop::Definido(cDPFinanceiros);
        const int32_t empresa = t.DPEmpresa()->Codigo;
        const std::string pessoaDuplicata = t.DPPessoa()->RazaoSocial + "- " + t.NumeroDuplicata;
        if (t.Alterar) {
            const ColunasSql c = ColunasReceber(t);
            const std::string onde = Utl().sqlNumero("", 2, "empresa = ", empresa) +
                                     Utl().sqlNumero("", 2, " AND numero_do_documento = ", t.IDFinanceiro);
            if (!Gerente().AlterarRecordset("duplicata_receber", c.Atribuicoes(), onde, empresa, false)) return false;
            if (!Audita("Alteração Contas Receber " + pessoaDuplicata, "Contas a Receber", empresa)) return false;
        } else {
            const int32_t numero = BuscaProximpoIDReceber();
            if (numero <= 0) return false;  // reported by the number procedure
            t.IDFinanceiro = numero;
            ColunasSql c;
            c.Numero("numero_do_documento", numero);
            const ColunasSql resto = ColunasReceber(t);
            if (!Gerente().InserirRecordset("duplicata_receber", c.Colunas() + ", " + resto.Colunas(),
                                            c.Valores() + ", " + resto.Valores(), empresa, false))
                return false;
            if (!Audita("Inserido Contas Receber " + pessoaDuplicata, "Contas a Receber", empresa)) return false;
        }
        cMapFinanceiroPontoLoc ligacao;
        return ligacao.PersisteDadosnaTabela(cDPFinanceiros);
    });
}

rt::Variant cMapFinanceiro::PersisteDadosnaTabelaPagar(std::shared_ptr<cDPFinanceiro>& cDPFinanceiros) {
    return rt::Variant(Protege("PersisteDadosnaTabelaPagar", false, [&] {
        auto& t = prop::Definido(cDPFinanceiros);
        const int32_t empresa = t.DPEmpresa()->Codigo;
        if (t.Alterar) {
            ColunasSql c;
            ColunasPagar(t, c);
            const std::string onde = Utl().sqlNumero("", 2, "empresa = ", empresa) +
                                     Utl().sqlNumero("", 2, " AND sequencia = ", t.IDFinanceiro);
            if (!Gerente().AlterarRecordset("contas_apagar", c.Atribuicoes(), onde, empresa, false)) return false;
            return Audita(HistoricoPagar("Alteração do título a pagar ", t), "Contas a Pagar", empresa);
        }
        const int32_t numero = BuscaProximpoIDPagar();
        if (numero <= 0) return false;  // reported by the number procedure
        t.IDFinanceiro = numero;
        ColunasSql c;
        c.Numero("sequencia", numero).Texto("numero_do_documento", t.NumeroDuplicata);
        ColunasPagar(t, c);
        if (!Gerente().InserirRecordset("contas_apagar", c.Colunas(), c.Valores(), empresa, false)) return false;
        if (t.TituloBaixado > 0) {
            ColunasSql g;
            g.Numero("fk_empresa", empresa).Numero("fk_titulo_pago", t.TituloBaixado).Numero("fk_titulo_pagar", numero);
            if (!Gerente().InserirRecordset("tb_titulo_gerado_baixa", g.Colunas(), g.Valores(), empresa, false))
                return false;
        }
        return Audita(HistoricoPagar("Inclusão do título a pagar: ", t), "Contas a Pagar ", empresa);
    }));
}

int32_t cMapFinanceiro::BuscaProximpoIDReceber() {
    // A number that cannot be taken (no row, a failed query, prefix and
    // value past 32 bits) is reported here and answers 0, which fails the
    // title: never 1, never a cut number.
    return Protege("BuscaProximpoIDReceber", int32_t{0}, [&] {
        return ProximaChaveDaLoja(Gerente(), Utl(), "duplicata_receber_numero_do_documento_seq");
    });
}

int32_t cMapFinanceiro::BuscaProximpoIDPagar() {
    return Protege("BuscaProximpoIDPagar", int32_t{0},
                   [&] { return ProximaChaveDaLoja(Gerente(), Utl(), "contas_apagar_sequencia_seq"); });
}

void cMapFinanceiro::ExcluirpelaGeracaoAutTitulos(cDPFinanceiro& titulo) {
    Protege("ExcluirpelaGeracaoAutTitulos", false, [&] {
        const int32_t empresa = titulo.DPEmpresa()->Codigo;
        std::string onde = Utl().sqlNumero("", 2, "empresa = ", empresa);
        Utl().sqlNumero1(onde, 2, " AND codigo_do_cliente = ", titulo.DPPessoa()->Codigo);
        onde += " AND data_do_vencimento = " + rt::CStr(Utl().FormataData(rt::Variant(titulo.DataVencimento)));
        Utl().sqlTexto1(onde, 2, " AND perdidos = ", "G");
        Utl().sqlNumero1(onde, 2, " AND tipo_de_documento = ", titulo.DPTipoDocumento()->Codigo);
        Utl().sqlTexto1(onde, 2, " AND numero_da_duplicata = ", titulo.NumeroDuplicata);
        // True only when a row went: the audit row tells only of a removal.
        if (Gerente().DeleteSintetico("duplicata_receber", onde, empresa, true, false))
            Audita("Excluido Financeiro Receber " + titulo.DPPessoa()->RazaoSocial + "- " + titulo.NumeroDuplicata,
                   "Gerar Títulos Automático ", empresa);
        return true;
    });
}
