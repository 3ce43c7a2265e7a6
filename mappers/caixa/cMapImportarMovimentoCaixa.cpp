#include <mappers/caixa/cMapImportarMovimentoCaixa.h>

#include <mappers/caixa/ValoresCaixa.h>
#include <mappers/frame/NivelConexao.h>
#include <mappers/caixa/cMapMovimentoCaixaGeral.h>
#include <mappers/configuracao/cMapParametrosMDB.h>
#include <mappers/contabil/cMapMovimentacaoContabil.h>
#include <mappers/empresa/cMapEmpresas.h>
#include <mappers/frame/Campos.h>

#include <domain/caixa/cDPFiltrosFluxoCaixaAnalitico.h>
#include <domain/caixa/cDPMovimentoCaixaDiario.h>
#include <domain/contabil/cDPContaContabil.h>
#include <domain/contabil/cDPMovimentoCC.h>
#include <domain/contabil/cDPMovimentoContabil.h>
#include <domain/contabil/cDPMovimentoContabilItem.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosMDB.h>
#include <domain/resultados/cDPRetorno.h>

#include <core/cDPDadosConexao.h>

#include <ado/Connection.h>
#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Format.h>

#include <algorithm>
#include <map>
#include <vector>

COM_REGISTER_CLASS(cMapImportarMovimentoCaixa, "Jarnel.cMapImportarMovimentoCaixa");

namespace {

std::shared_ptr<ado::Recordset> Abre(const std::shared_ptr<ado::Connection>& conexao, const std::string& sql) {
    auto rs = std::make_shared<ado::Recordset>();
    rs->SetCursorLocation(ado::adUseClient);
    rs->Open(sql, conexao, ado::adOpenForwardOnly, ado::adLockReadOnly, ado::adOptionUnspecified);
    return rs;
}

// Closes the branch connection whatever ends the query.
struct FechaAoSair {
    std::shared_ptr<ado::Connection> conexao;
    ~FechaAoSair() {
        try {
            if (conexao && conexao->State() == ado::adStateOpen) conexao->Close();
        } catch (const std::exception&) {
        }
    }
};

} // namespace

cMapImportarMovimentoCaixa::cMapImportarMovimentoCaixa() : cMapeador("cMapImportarMovimentoCaixa", Nivel::Nenhum) {}

std::string cMapImportarMovimentoCaixa::MontaStringConexao(int32_t filial) {
    cMapParametrosMDB parametros;
    const auto p = parametros.ObterParametros(filial);
    cDPDadosConexao dados;
    const rt::Variant codigo(p ? p->Codigo : std::string());
    if (p && rt::IsNumeric(codigo) && rt::CDbl(codigo) > 0) {
        dados.Servidor = p->Ip;
        dados.Usuario = p->Usuario;
        dados.Senha = Utl().DesKriptografa(p->Senha);
        dados.NomeBaseDados = p->BancoDados;
        dados.Porta = p->Porta;
        const rt::Variant loja(p->ConexaoFilial);
        dados.Loja = rt::IsNumeric(loja) ? rt::CInt(loja) : int16_t{0};
    }
    // Values holding ";" or "}" come out braced, so none can add a setting.
    return dados.StringConexao();
}

std::shared_ptr<rt::Collection> cMapImportarMovimentoCaixa::ConsultarMovimentoCaixaFilial(
    std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>& DPFiltros) {
    return Protege("ConsultarMovimentoCaixaFilial", std::shared_ptr<rt::Collection>(), [&] {
        if (!DPFiltros) rt::Raise(rt::errnum::ObjectNotSet, "Filtro não informado.");
        const auto& f = *DPFiltros;
        FechaAoSair filial{std::make_shared<ado::Connection>()};
        try {
            filial.conexao->Open(MontaStringConexao(f.Empresa));
        } catch (const std::exception& e) {
            // Never taken for a dropped connection of the store's own: the
            // user is told which branch did not answer.
            Erros().Alerta("Não foi possível conectar ao banco de dados da filial " + std::to_string(f.Empresa) +
                               ".\n" + e.what(),
                           16);
            return std::shared_ptr<rt::Collection>();
        }

        // Equal movements share their date, so the period holds all of them:
        // each one's place among them is counted before the bill number and
        // the kind (which is not part of the match) narrow the rows. The
        // branch database holds the other stores' rows too (replication
        // brings them, numbered from the same sequence): the branch's own
        // only, before they are numbered.
        const std::string daFilial = Igual("codigo_empresa", f.Empresa)->Sql();
        const std::string periodo = daFilial + " AND data BETWEEN " + LiteralData(f.DataInicial.DatePart()) +
                                    " AND " + LiteralData(f.DataFinal.DatePart());
        std::string where = "TRUE";
        if (!f.NumeroDuplicata.empty())
            where += " AND " + Fixa("numero_da_duplicata", cCondicao::Operador::Contem, cCondicao::Comparacao::Texto,
                                    f.NumeroDuplicata)->Sql();
        if (f.CreditoOuDebito != "S") where += " AND credito_ou_debito = " + cUtlGeral::TextoCitado(f.CreditoOuDebito);
        auto rs = Abre(filial.conexao,
                       "SELECT codigo_empresa, nome_empresa, numero_identificador, data, caixa, codigo_banco, "
                       "nome_banco, numero_do_movimento, numero_da_conta, numero_da_conta_reduzida, digito_da_conta, "
                       "credito_ou_debito, valor, especie, codigo_historico, complemento_historico, data_de_emissao, "
                       "data_do_vencimento, data_movimentacao, codigo_do_cliente, nome_do_cliente, codigo_emitido, "
                       "nome_emitido, tipo_documento, forma_contas, numero_da_duplicata, valor_do_vencimento, saldo, "
                       "tipo_de_lancamento, tipo_conta, serie_nota, observacoes, seq_carteira, conta_partida, "
                       "nome_conta_partida, conciliado, centro_custo, ordem_entre_iguais FROM (SELECT *, "
                       "row_number() OVER (PARTITION BY data, numero_da_conta, numero_da_duplicata, valor, "
                       "codigo_historico ORDER BY numero_identificador) AS ordem_entre_iguais FROM "
                       "public.movimento_caixa_geral WHERE " + periodo + ") M WHERE " +
                           where + " ORDER BY numero_identificador");
        std::vector<std::shared_ptr<cDPMovimentoCaixaDiario>> movimentos;
        for (; !rs->Eof(); rs->MoveNext()) {
            auto m = std::make_shared<cDPMovimentoCaixaDiario>();
            auto& r = *rs;
            m->CodigoEmpresa = static_cast<int16_t>(campo::Longo(r, "codigo_empresa"));
            m->NomeEmpresa = campo::Texto(r, "nome_empresa");
            m->NumeroIdentificador = campo::Longo(r, "numero_identificador");
            m->Data = campo::Data(r, "data");
            m->CodigoCaixa = static_cast<int16_t>(campo::Longo(r, "caixa"));
            m->CodigoBanco = campo::Longo(r, "codigo_banco");
            m->NomeBanco = campo::Texto(r, "nome_banco");
            m->NumeroMovimento = campo::Longo(r, "numero_do_movimento");
            m->NumeroContaContabil = campo::Texto(r, "numero_da_conta");
            m->NumeroContaReduzica = campo::Longo(r, "numero_da_conta_reduzida");
            m->DigitoConta = campo::Texto(r, "digito_da_conta");
            m->CreditoOuDebito = campo::Texto(r, "credito_ou_debito");
            m->Valor = campo::Moeda(r, "valor");
            m->Especie = static_cast<int16_t>(campo::Longo(r, "especie"));
            m->CodigoHistorico = campo::Longo(r, "codigo_historico");
            m->ComplementoHistorico = campo::Texto(r, "complemento_historico");
            m->DataEmissao = campo::Data(r, "data_de_emissao");
            m->DataVencimento = campo::Data(r, "data_do_vencimento");
            m->DataMovimentacao = campo::Data(r, "data_movimentacao");
            m->CodigoCliente = campo::Longo(r, "codigo_do_cliente");
            m->NomeCliente = campo::Texto(r, "nome_do_cliente");
            m->CodigoEmitido = campo::Longo(r, "codigo_emitido");
            m->NomeEmitido = campo::Texto(r, "nome_emitido");
            m->TipoDocumento = static_cast<int16_t>(campo::Longo(r, "tipo_documento"));
            m->FormaContas = static_cast<int16_t>(campo::Longo(r, "forma_contas"));
            m->NumeroDaDuplicata = campo::Texto(r, "numero_da_duplicata");
            m->ValorDoVencimento = campo::Moeda(r, "valor_do_vencimento");
            m->Saldo = campo::Moeda(r, "saldo");
            m->TipoDeLancamento = campo::Longo(r, "tipo_de_lancamento");
            m->TipoConta = campo::Texto(r, "tipo_conta");
            m->SerieNota = campo::Texto(r, "serie_nota");
            m->Observacoes = campo::Texto(r, "observacoes");
            m->RelacaoPagarReceber = 0;
            m->CodigoContaPartida = campo::Longo(r, "conta_partida");
            m->NomeContaPartida = campo::Texto(r, "nome_conta_partida");
            m->Conciliado = campo::Texto(r, "conciliado");
            m->OrdemEntreIguais = campo::Longo(r, "ordem_entre_iguais");
            movimentos.push_back(m);
        }
        rs->Close();

        auto colecao = std::make_shared<rt::Collection>();
        for (auto& m : movimentos) {
            // The entries linked to the movement, with their lines and shares,
            // read on the same branch connection.
            m->MovimentacoesContabil = std::make_shared<rt::Collection>();
            auto cab = Abre(filial.conexao,
                            "SELECT MC.pk_movimento_contabil, MC.data_movimento, MC.historico FROM "
                            "tb_movimento_contabil MC INNER JOIN tb_movimento_fiscal_movimento_contabil MF ON "
                            "MF.fk_movimento_contabil = MC.pk_movimento_contabil WHERE MF.tipo_movimento = 'CG' AND "
                            "MF.identificador_caixa_geral = " + std::to_string(m->NumeroIdentificador) + " AND " +
                                Igual("MF.empresa", f.Empresa)->Sql() + " ORDER BY MC.pk_movimento_contabil");
            std::vector<std::shared_ptr<cDPMovimentoContabil>> entradas;
            for (; !cab->Eof(); cab->MoveNext()) {
                auto e = std::make_shared<cDPMovimentoContabil>();
                e->Codigo = campo::Longo(*cab, "pk_movimento_contabil");
                e->Data = DataCurta(campo::Data(*cab, "data_movimento"));
                e->Historico = campo::Texto(*cab, "historico");
                e->Movimentacao = m->NumeroIdentificador;
                e->TipoMovimentacao = ETipoMovimento::CaixaGeral;
                e->LancamentoManual = false;
                entradas.push_back(e);
            }
            cab->Close();
            for (auto& e : entradas) {
                auto li = Abre(filial.conexao,
                               "SELECT pk_movimento_conta_contabil, fk_movimento_contabil, fk_conta_contabil, "
                               "tipo_movimento, valor FROM tb_movimento_conta_contabil WHERE fk_movimento_contabil = " +
                                   std::to_string(e->Codigo) + " ORDER BY pk_movimento_conta_contabil");
                std::vector<std::shared_ptr<cDPMovimentoContabilItem>> itens;
                for (; !li->Eof(); li->MoveNext()) {
                    auto i = std::make_shared<cDPMovimentoContabilItem>();
                    i->Codigo = campo::Longo(*li, "pk_movimento_conta_contabil");
                    i->Cabecalho = campo::Longo(*li, "fk_movimento_contabil");
                    i->ContaContabil = std::make_shared<cDPContaContabil>();
                    i->ContaContabil->NumeroConta = campo::Texto(*li, "fk_conta_contabil");
                    i->DebitoCredito = campo::Texto(*li, "tipo_movimento");
                    i->ValorMovimento = campo::Duplo(*li, "valor");
                    itens.push_back(i);
                }
                li->Close();
                for (auto& i : itens) {
                    auto cc = Abre(filial.conexao,
                                   "SELECT pk_movimento_centro_custo, fk_centro_custo, valor FROM "
                                   "tb_movimento_centro_custo WHERE fk_movimento_conta_contabil = " +
                                       std::to_string(i->Codigo) + " ORDER BY pk_movimento_centro_custo");
                    for (; !cc->Eof(); cc->MoveNext()) {
                        auto s = std::make_shared<cDPMovimentoCC>();
                        s->Codigo = campo::Longo(*cc, "pk_movimento_centro_custo");
                        s->CentroCusto = campo::Longo(*cc, "fk_centro_custo");
                        s->ValorMovimento = campo::Duplo(*cc, "valor");
                        i->MovimentosCC->Add(rt::Variant(s), std::to_string(i->MovimentosCC->Count() + 1));
                    }
                    cc->Close();
                    e->Itens->Add(rt::Variant(i), std::to_string(e->Itens->Count() + 1));
                }
                m->MovimentacoesContabil->Add(rt::Variant(e), std::to_string(m->MovimentacoesContabil->Count() + 1));
            }
            colecao->Add(rt::Variant(m), std::to_string(m->NumeroIdentificador));
        }
        return colecao;
    });
}

void cMapImportarMovimentoCaixa::PreencheMovimentoCaixaGeral(const cDPMovimentoCaixaDiario& mov,
                                                             cMapMovimentoCaixaGeral& g, int32_t empresa,
                                                             const std::string& nomeEmpresa) {
    g.CodigoEmpresa = empresa;
    g.NomeEmpresa = nomeEmpresa;
    g.NumeroMovimento = 0;
    g.SeqCarteira = mov.RelacaoPagarReceber;
    g.CentroCusto = mov.CentroDeCusto;
    g.Data = mov.Data.DatePart();
    g.DataEmissao = mov.DataEmissao.DatePart();
    g.DataVencimento = mov.DataVencimento.DatePart();
    g.DataMovimentacao = mov.DataMovimentacao.DatePart();
    g.Caixa = mov.CodigoCaixa;
    g.CodigoBanco = mov.CodigoBanco;
    g.NomeBanco = mov.NomeBanco;
    g.NumeroConta = mov.NumeroContaContabil;
    g.NumeroContaReduzida = mov.NumeroContaReduzica;
    g.DigitoConta = mov.DigitoConta;
    g.CreditoOuDebito = mov.CreditoOuDebito;
    g.valor = mov.Valor;
    g.Especie = mov.Especie;
    g.CodigoHistorico = mov.CodigoHistorico;
    g.ComplementoHistorico = mov.ComplementoHistorico;
    g.CodigoCliente = mov.CodigoCliente;
    g.NomeCliente = mov.NomeCliente;
    g.CodigoEmitido = mov.CodigoEmitido;
    g.NomeEmitido = mov.NomeEmitido;
    g.TipoDocumento = mov.TipoDocumento;
    g.FormaContas = mov.FormaContas;
    g.NumeroDuplicata = mov.NumeroDaDuplicata;
    g.ValorVencimento = mov.ValorDoVencimento;
    g.Saldo = mov.Saldo;
    g.TipoLancamento = mov.TipoDeLancamento;
    g.TipoConta = mov.TipoConta;
    g.SerieNota = mov.SerieNota;
    g.Observacoes = mov.Observacoes;
    g.ContaPartida = mov.CodigoContaPartida;
    g.NomeContaPartida = mov.NomeContaPartida;
    g.Conciliado = mov.Conciliado;
}

bool cMapImportarMovimentoCaixa::InserirMovimentoContabil(const cDPMovimentoCaixaDiario& mov, int16_t empresa) {
    cMapMovimentacaoContabil diario;
    if (!diario.UtilizaContabil(empresa)) return true;
    if (!mov.MovimentacoesContabil) return true;
    for (int32_t i = 1; i <= mov.MovimentacoesContabil->Count(); ++i) {
        auto e = mov.MovimentacoesContabil->ItemAs<cDPMovimentoContabil>(std::to_string(i));
        int16_t codigo = empresa;
        auto r = diario.InserirMovimentacaoContabil(e, codigo);
        if (!r || !r->Resultado) return false;
    }
    return true;
}

bool cMapImportarMovimentoCaixa::ImportarMovimentoCaixaFilial(std::shared_ptr<rt::Collection>& colMovCaixa) {
    return Protege("ImportarMovimentoCaixaFilial", false, [&] {
        if (!colMovCaixa || colMovCaixa->Count() == 0) return false;
        NivelConexao nivel(Gerente());
        TransacaoPersistencia transacao(Gerente());
        auto empresa = std::make_shared<cDPEmpresas>();
        empresa->Codigo = EmpresaLogada();
        if (!cMapEmpresas().PreencheDPEmpresa(empresa) || !empresa)
            rt::Raise(rt::errnum::ObjectNotSet, "Empresa " + std::to_string(EmpresaLogada()) + " não localizada.");
        // The rows of one branch movement (a payment, its discount and
        // interest rows) share one local movement number: the first
        // imported row's.
        std::map<int32_t, int32_t> movimentoLocal;
        // Two equal branch rows are two real movements: the n-th of them at
        // the branch (or, for rows not read from a branch, among those
        // handed) goes in while the store holds fewer than n equal rows, so
        // an import done again adds nothing.
        std::map<std::string, int64_t> vistos;
        for (const auto& elemento : *colMovCaixa) {
            auto mov = elemento.AsObject<cDPMovimentoCaixaDiario>();
            if (!mov) rt::Raise(rt::errnum::ObjectNotSet, "Movimento vazio na importação.");
            cMapMovimentoCaixaGeral geral;
            PreencheMovimentoCaixaGeral(*mov, geral, empresa->Codigo, empresa->Nome);
            const int64_t naSelecao = ++vistos[geral.CondicaoDoMesmoLancamento()];
            const int64_t ordem = mov->OrdemEntreIguais > 0 ? mov->OrdemEntreIguais : naSelecao;
            if (geral.QuantosNoMovimento() < ordem) {
                const auto local = movimentoLocal.find(mov->NumeroMovimento);
                if (mov->NumeroMovimento != 0 && local != movimentoLocal.end()) geral.NumeroMovimento = local->second;
                if (!geral.Incluir()) return false;
                const int32_t numeroMovimento = geral.NumeroMovimento != 0 ? geral.NumeroMovimento
                                                                           : geral.NumeroIdentificador;
                if (mov->NumeroMovimento != 0) movimentoLocal.emplace(mov->NumeroMovimento, numeroMovimento);
                if (mov->MovimentacoesContabil)
                    for (const auto& e : *mov->MovimentacoesContabil)
                        e.AsObject<cDPMovimentoContabil>()->Movimentacao = geral.NumeroIdentificador;
                if (!InserirMovimentoContabil(*mov, static_cast<int16_t>(empresa->Codigo))) return false;
            }
            LogSenhas().PersistiDadosLogSenha("Import. Caixa filial: " + mov->NumeroDaDuplicata + " - " +
                                                  DataCurta(mov->Data) + " - " + mov->CreditoOuDebito + " - " +
                                                  rt::Format(rt::Variant(mov->Valor), "##,###,##0.00"),
                                              "Importar mov. Caixa filial", empresa->Codigo,
                                              Utl().RetornaCodigoUsuarioLogado(), "");
        }
        transacao.Confirma();
        return true;
    });
}

bool cMapImportarMovimentoCaixa::ExisteNoMovimentoCaixaLocal(std::shared_ptr<cDPMovimentoCaixaDiario>& MovCaixa,
                                                             std::shared_ptr<cDPEmpresas>& DPEmpresa) {
    return Protege("ExisteNoMovimentoCaixaLocal", false, [&] {
        if (!MovCaixa || !DPEmpresa) rt::Raise(rt::errnum::ObjectNotSet, "Movimento não informado.");
        cMapMovimentoCaixaGeral geral;
        geral.CodigoEmpresa = DPEmpresa->Codigo;
        geral.Data = MovCaixa->Data.DatePart();
        geral.NumeroConta = MovCaixa->NumeroContaContabil;
        geral.NumeroDuplicata = MovCaixa->NumeroDaDuplicata;
        geral.valor = MovCaixa->Valor;
        geral.CodigoHistorico = MovCaixa->CodigoHistorico;
        // The n-th of a branch's equal movements is here once the store
        // holds n equal rows.
        return geral.QuantosNoMovimento() >= std::max<int64_t>(1, MovCaixa->OrdemEntreIguais);
    });
}
