// The thermal prints of orders, separations and service orders, and the
// reports the outside components lay out and print.
#include <bridge/cChamadorDotNet.h>

#include <core/ProtegeChamada.h>
#include <domain/contabil/cDPFiltrosMovimentacoesContabeis.h>
#include <domain/contabil/dtoRelatorioBalancete.h>
#include <domain/documentos/cDPImpressaoPedido.h>
#include <domain/documentos/cDPVenda.h>
#include <domain/documentos/cDPVendaItem.h>
#include <domain/financeiro/cDPVendaParcelamento.h>
#include <domain/produtos/cDPSaldoEnderecoEstoque.h>
#include <domain/relatorios/cDPResumoMovimento.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Strings.h>

using pontonet::Crie;
using pontonet::Externo;
using pontonet::SemMilhares;

namespace {

// Rounded to two places as the slips show it: formatted, then read back.
double DuasCasas(double valor) { return rt::CDbl(rt::Variant(rt::Format(rt::Variant(valor), "##,###,##0.00"))); }

// Joins the code and its text for one property: 15 and "Ana" give "15 - Ana". An empty description
// still leaves the separator, as in "15 - ".
std::string CodigoEDescricao(int32_t codigo, const std::string& descricao) {
    return std::to_string(codigo) + " - " + descricao;
}

// Sets the two number formats of a model, from which SemMilhares takes the thousands part.
// AdapteImpressaoPedido sets them for each model it builds, and some prints set them again from
// the same order.
void DefineFormatos(const Externo& modelo, const cDPImpressaoPedido& pedido) {
    modelo->Define("CasasDecimaisVenda", SemMilhares(pedido.CasasDecimaisVenda));
    modelo->Define("CasasDecimaisEstoque", SemMilhares(pedido.CasasDecimaisEstoque));
}

// Turns a missing order into a raised error instead of a dereference of null. The reference
// borrows from the caller's pointer, so it may be used only while that pointer still holds the
// order.
const cDPImpressaoPedido& Pedido(const std::shared_ptr<cDPImpressaoPedido>& DPImpressao) {
    if (!DPImpressao) rt::Raise(rt::errnum::ObjectNotSet);
    return *DPImpressao;
}

// AdapteImpressaoPedido answers null after a failure, so the prints pass its result through here
// before their first use of the model.
Externo Modelo(const Externo& modelo) {
    // The model could not be built (already reported): the print fails on it.
    if (!modelo) rt::Raise(rt::errnum::ObjectNotSet);
    return modelo;
}

}  // namespace

// Builds a new model from the order on each call, with the company, customer, seller, payment
// form, installments and items hung on it as external objects. Nothing is kept between calls, so a
// caller may add its own title or change the document type without touching the next print. Any
// error raised on the way ends the build and the caller gets null, never a half-filled model.
Externo cChamadorDotNet::AdapteImpressaoPedido(const std::shared_ptr<cDPImpressaoPedido>& DPImpressao) {
    return ProtegeChamada<Externo>("cChamadorPontoNet - AdapteImpressaoPedido", nullptr, [&] {
        const cDPImpressaoPedido& pedido = Pedido(DPImpressao);
        if (!pedido.Venda) rt::Raise(rt::errnum::ObjectNotSet);
        const cDPVenda& venda = *pedido.Venda;
        auto modelo = Crie("PedidoImpressaoNet");

        const auto dpEmpresa = venda.Empresa();
        auto empresa = Crie("EmpresaNet");
        empresa->Define("NomeFantasia", dpEmpresa->Fantasia);
        empresa->Define("Logradouro", dpEmpresa->Logradouro);
        empresa->Define("Numero", dpEmpresa->Numero);
        empresa->Define("Bairro", dpEmpresa->Bairro);
        // The company's city and state share one property, while the customer's go in two separate
        // ones further down.
        empresa->Define("Cidade", dpEmpresa->NomeCidade + " - " + dpEmpresa->Estado);
        empresa->Define("Telefone", dpEmpresa->Telefone);
        empresa->Define("Cep", dpEmpresa->CEP);
        modelo->Define("Empresa", empresa);

        // The document type chosen here also steers the printing: ImpressaoTermica and both via
        // methods compare this text, so a change of wording must be made in all of them. In a
        // quote print the number is NumeroPedido even when OrcamentoPedido makes the type
        // "PEDIDO"; otherwise it is NumeroDocumento.
        if (pedido.TipoImpressao == eImpressaoVenda::ImpressaoOrcamento) {
            modelo->Define("NumeroDocumento", std::to_string(venda.NumeroPedido));
            modelo->Define("TipoDocumento", pedido.OrcamentoPedido ? "PEDIDO" : "ORÇAMENTO");
        } else {
            modelo->Define("NumeroDocumento", std::to_string(venda.NumeroDocumento));
            modelo->Define("TipoDocumento", "PEDIDO");
        }
        DefineFormatos(modelo, pedido);

        // The date goes over as it is, while the time below is cut out of its text. That cut
        // counts on a ten-character date: dd/mm/yyyy fills positions 1 to 10, a space is 11, and
        // hh:mm takes 12 to 16.
        modelo->Define("DataEmissao", venda.DataEmissao);
        // Hours and minutes of the regional date-and-time text; none when the
        // value has no time part.
        modelo->Define("HoraEmissao", rt::Mid(rt::CStr(rt::Variant(venda.DataEmissao)), 12, 5));

        const auto dpCliente = venda.Cliente();
        const auto pessoa = dpCliente->DPPessoa();
        auto cliente = Crie("ClientePedidoNet");
        // The order's setting picks which of the person's two names follows the customer code.
        cliente->Define("Nome", CodigoEDescricao(dpCliente->Codigo, pedido.ImprimirNomeFantasiaCliente
                                                                        ? pessoa->NomeFantasia
                                                                        : pessoa->RazaoSocial));
        // A customer code of zero or less still prints its name line, but the model then gets
        // neither "Endereco" nor "Telefone".
        if (dpCliente->Codigo > 0) {
            const auto cidade = pessoa->DPCidade();
            auto endereco = Crie("EnderecoClientePedidoNet");
            endereco->Define("Logradouro", pessoa->Endereco);
            // The postal code is read from the city record, unlike the street and the district,
            // which come from the person.
            endereco->Define("Cep", cidade->CEP());
            endereco->Define("Bairro", pessoa->Bairro);
            endereco->Define("Cidade", cidade->Descricao);
            endereco->Define("Estado", cidade->Estado);
            cliente->Define("Endereco", endereco);
            cliente->Define("Telefone", pessoa->Telefone());
        }
        modelo->Define("Cliente", cliente);

        auto vendedor = Crie("VendedorPedidoNet");
        vendedor->Define("Descricao", CodigoEDescricao(venda.CodigoVendedor, venda.Vendedor));
        modelo->Define("Vendedor", vendedor);
        auto formaPagamento = Crie("FormaPagamentoPedidoNet");
        formaPagamento->Define("Descricao", CodigoEDescricao(venda.CodigoFormaPagamento, venda.FormaPagamento));
        modelo->Define("FormaPagamento", formaPagamento);

        const auto itens = venda.Itens();
        // The total passes unrounded, whereas the discount is brought to two places first:
        // 1234.567 goes over as 1234.57.
        modelo->Define("Total", venda.Total);
        modelo->Define("Desconto", DuasCasas(venda.Desconto));
        // This is the number of item lines, not the sum of their quantities: two lines of 5 units
        // each give 2.
        modelo->Define("QuantidadeItens", itens->Count());
        modelo->Define("Observacao", venda.Observacao);

        const auto parcelas = venda.Parcelamento();
        // Collection positions start at 1, so the loop runs up to and including Count(). A sale
        // without installments adds nothing to "Parcelas".
        for (int32_t i = 1; i <= parcelas->Count(); ++i) {
            const auto dp = parcelas->Item(i).AsObject<cDPVendaParcelamento>();
            // An entry of another type stops the whole model here, so no slip comes out with an
            // installment silently left out.
            if (!dp) rt::Raise(rt::errnum::ObjectNotSet);
            auto parcela = Crie("ParcelaPedidoNet");
            parcela->Define("NumeroDocumento", dp->NumeroDocumento);
            parcela->Define("DataVencimento", dp->DataVencimento);
            parcela->Define("Valor", DuasCasas(dp->ValorVencimento));
            modelo->Adiciona("Parcelas", parcela);
        }

        // Items are added in the order of the collection. Quantity and prices are passed as held,
        // without the rounding the installments get.
        for (int32_t i = 1; i <= itens->Count(); ++i) {
            const auto dp = itens->Item(i).AsObject<cDPVendaItem>();
            if (!dp) rt::Raise(rt::errnum::ObjectNotSet);
            auto item = Crie("ItemPedidoNet");
            item->Define("CodigoProduto", dp->CodigoProduto);
            item->Define("Descricao", dp->DescricaoProduto);
            item->Define("Unidade", dp->Unidade);
            item->Define("Quantidade", dp->Quantidade);
            item->Define("ValorUnitario", dp->ValorUnitario);
            item->Define("Total", dp->Total);
            auto endereco = Crie("EnderecoItemPedidoNet");
            const auto enderecos = dp->ItensEndereco();
            // With stock address entries present, the one whose key is the item's own code is used
            // and the others are ignored. The key must go in as text, because a number would pick
            // by position as Item(i) does above: an item with code 7 looks for the key "7", not
            // for the seventh entry.
            if (enderecos->Count() > 0) {
                // Raises when the item's code is not a key of its entries.
                const auto saldo = enderecos->Item(rt::Variant(std::to_string(dp->Codigo)))
                                       .AsObject<cDPSaldoEnderecoEstoque>();
                if (!saldo) rt::Raise(rt::errnum::ObjectNotSet);
                endereco->Define("Codigo", std::to_string(saldo->CodigoEnderecoEstoque));
                endereco->Define("Descricao", saldo->DescricaoEnderecoEstoque);
            } else {
                // Without entries the item keeps an address object, with code "0" and the item's
                // own location text, so the "Endereco" property is set in both cases.
                endereco->Define("Codigo", "0");
                endereco->Define("Descricao", dp->Localizacao);
            }
            item->Define("Endereco", endereco);
            modelo->Adiciona("Itens", item);
        }
        return modelo;
    });
}

// Reads the number of copies from the order and repeats ImpressaoTermica, which decides by itself
// which vias come out in a run.
void cChamadorDotNet::ImprimirPedidoImpressoraTermica(std::shared_ptr<cDPImpressaoPedido>& DPImpressao) {
    ProtegeChamada("cChamadorPontoNet - ImprimirPedidoImpressoraTermica", [&] {
        const int32_t quantidade = Pedido(DPImpressao).QuantidadeImpressao;
        // A quantity of zero or less still gives one run. Above zero the step of two in the loop
        // gives one run for 1, two runs for 2 or 3, and three runs for 4.
        if (quantidade <= 0) {
            ImpressaoTermica(DPImpressao);
            return;
        }
        // quantidade div 2 + 1 runs: each run prints the vias of one copy.
        for (int32_t i = 0; i <= quantidade; i += 2) ImpressaoTermica(DPImpressao);
    });
}

// Prints one run of the order. The model built here serves only to read the document type, since
// each via method builds its own.
void cChamadorDotNet::ImpressaoTermica(std::shared_ptr<cDPImpressaoPedido>& DPImpressao) {
    ProtegeChamada(" - ImpressaoTermica", [&] {
        const Externo modelo = Modelo(AdapteImpressaoPedido(DPImpressao));
        const int16_t via = Pedido(DPImpressao).DefineImpressaoDeVia;
        // A quote takes this branch whatever the via setting is. It still yields a single slip,
        // because ImpresaoTermicaViaCliente returns early for anything that is not a "PEDIDO". For
        // an order, 0 prints both vias, 1 only the cashier's, and any other value only the
        // customer's.
        if (rt::Trim(modelo->Texto("TipoDocumento")) == "ORÇAMENTO" || via == 0) {
            ImpresaoTermicaViaCaixa(DPImpressao);
            ImpresaoTermicaViaCliente(DPImpressao);
        } else if (via == 1) {
            ImpresaoTermicaViaCaixa(DPImpressao);
        } else {
            ImpresaoTermicaViaCliente(DPImpressao);
        }
    });
}

// Prints the cashier's via, and is also the one route by which a quote reaches the printer. The
// title is written to a model of its own, so it can't carry over to the customer's via.
void cChamadorDotNet::ImpresaoTermicaViaCaixa(std::shared_ptr<cDPImpressaoPedido>& DPImpressao) {
    ProtegeChamada(" - ImpresaoTermicaViaCaixa", [&] {
        const Externo modelo = Modelo(AdapteImpressaoPedido(DPImpressao));
        // A quote prints without a via title.
        if (modelo->Texto("TipoDocumento") == "PEDIDO") modelo->Define("TituloVia", "VIA - CAIXA");
        // The order is read again for the printer name and the direct-print flag, which are not
        // part of the model and travel as separate arguments.
        const cDPImpressaoPedido& pedido = Pedido(DPImpressao);
        Crie("ImpressoraPedidoNet")->Chama("ImpressaoPedidoTermica", {modelo, pedido.Impressora, pedido.ImprimeDireto});
    });
}

void cChamadorDotNet::ImpresaoTermicaViaCliente(std::shared_ptr<cDPImpressaoPedido>& DPImpressao) {
    ProtegeChamada(" - ImpresaoTermicaViaCliente", [&] {
        const Externo modelo = Modelo(AdapteImpressaoPedido(DPImpressao));
        // A quote has already been printed by the cashier's method, so leaving here keeps it from
        // coming out twice.
        if (modelo->Texto("TipoDocumento") != "PEDIDO") return;
        const cDPImpressaoPedido& pedido = Pedido(DPImpressao);
        modelo->Define("TituloVia", "VIA - CLIENTE");
        // These formats repeat the ones AdapteImpressaoPedido has just set from the same order.
        DefineFormatos(modelo, pedido);
        Crie("ImpressoraPedidoNet")->Chama("ImpressaoPedidoTermica", {modelo, pedido.Impressora, pedido.ImprimeDireto});
    });
}

// Prints one slip for the stock keeper per call. The copy quantity and the via setting of the
// order play no part here.
void cChamadorDotNet::ImprimirSeparacaoImpressoraTermica(std::shared_ptr<cDPImpressaoPedido>& DPImpressao) {
    ProtegeChamada("cChamadorPontoNet - ImprimirSeparacaoImpressoraTermica", [&] {
        const Externo modelo = Modelo(AdapteImpressaoPedido(DPImpressao));
        auto impressora = Crie("ImpressoraPedidoNet");
        const cDPImpressaoPedido& pedido = Pedido(DPImpressao);
        // With this setting on, the stock keeper gets the ordinary order layout under a title of
        // his own. Otherwise the document type is replaced and a different operation prints the
        // separation layout, without any via title.
        if (pedido.ImprimirPedidoViaEstoquista) {
            modelo->Define("TituloVia", "VIA - ESTOQUISTA");
            DefineFormatos(modelo, pedido);
            impressora->Chama("ImpressaoPedidoTermica", {modelo, pedido.Impressora, pedido.ImprimeDireto});
        } else {
            modelo->Define("TipoDocumento", "ESTOQUISTA");
            impressora->Chama("ImpressaoSeparacaoTermica", {modelo, pedido.Impressora, pedido.ImprimeDireto});
        }
    });
}

// Prints a service order by its number. The outside component receives only that number and the
// options, no model of the order.
void cChamadorDotNet::ImprimirOSTermica(int32_t& lngNumero, bool& bolBens, bool& bolDefeitos, bool& bolRazoes,
                                        bool& bolImprimirDireto, std::string& strImpressora,
                                        std::string& strCasasDecimaisVenda, std::string& strCasasDecimaisEstoque) {
    ProtegeChamada("cChamadorPontoNet - ImprimirOSTermica", [&] {
        // The caller's variables come back without the thousands part.
        strCasasDecimaisVenda = SemMilhares(strCasasDecimaisVenda);
        strCasasDecimaisEstoque = SemMilhares(strCasasDecimaisEstoque);
        // Arguments are matched by position, and the printer comes before the direct-print flag,
        // the reverse of this method's own parameters. The number is sent as text here, whereas
        // ImpressaoSeparacaoOS sends it as a number.
        Crie("ImpressoraOrdemServicoNet")
            ->Chama("ImpressaoOrdemServicoTermica",
                    {std::to_string(lngNumero), bolBens, bolDefeitos, bolRazoes, strImpressora, bolImprimirDireto,
                     strCasasDecimaisVenda, strCasasDecimaisEstoque});
    });
}

// Shared body of the three separation prints below, which differ only in the operation they name.
// It has no ProtegeChamada of its own, so errors rise to the one opened by the calling method and
// are reported under that method's name.
void cChamadorDotNet::ImpressaoSeparacaoOS(std::string_view operacao, int32_t& lngNumero, bool& bolBens,
                                           bool& bolDefeitos, bool& bolRazoes, bool& bolImprimirDireto,
                                           std::string& strImpressora, int16_t& lngTipoTitulo,
                                           std::string& strCasasDecimaisVenda, std::string& strCasasDecimaisEstoque) {
    // Only 1 gives the requisition title; any other value gives the reversal title. The choice
    // doesn't look at the operation, so the caller has to pass a title type that suits the print
    // it asks for.
    const std::string titulo = lngTipoTitulo == 1 ? "Requisicao P/ Retirada No Estoque" : "Estorno De Produtos";
    // Both format variables belong to the caller and are changed in place, as in
    // ImprimirOSTermica.
    strCasasDecimaisVenda = SemMilhares(strCasasDecimaisVenda);
    strCasasDecimaisEstoque = SemMilhares(strCasasDecimaisEstoque);
    // The title sits between the direct-print flag and the formats. The list has to keep this
    // order for all three operations.
    Crie("ImpressoraOrdemServicoNet")
        ->Chama(operacao, {lngNumero, bolBens, bolDefeitos, bolRazoes, strImpressora, bolImprimirDireto, titulo,
                           strCasasDecimaisVenda, strCasasDecimaisEstoque});
}

// Hands over to ImpressaoSeparacaoOS with the plain separation operation. The operation's name
// differs from this method's, which also carries "OS".
void cChamadorDotNet::ImpressaoSeparacaoOSTermica(int32_t& lngNumero, bool& bolBens, bool& bolDefeitos,
                                                  bool& bolRazoes, bool& bolImprimirDireto, std::string& strImpressora,
                                                  int16_t& lngTipoTitulo, std::string& strCasasDecimaisVenda,
                                                  std::string& strCasasDecimaisEstoque) {
    ProtegeChamada("cChamadorPontoNet - ImpressaoSeparacaoOSTermica", [&] {
        ImpressaoSeparacaoOS("ImpressaoSeparacaoTermica", lngNumero, bolBens, bolDefeitos, bolRazoes,
                             bolImprimirDireto, strImpressora, lngTipoTitulo, strCasasDecimaisVenda,
                             strCasasDecimaisEstoque);
    });
}

// Same path as the plain separation with the operation for a changed one; the title still depends
// on lngTipoTitulo alone.
void cChamadorDotNet::ImpressaoAlteracaoSeparacaoTermica(int32_t& lngNumero, bool& bolBens, bool& bolDefeitos,
                                                         bool& bolRazoes, bool& bolImprimirDireto,
                                                         std::string& strImpressora, int16_t& lngTipoTitulo,
                                                         std::string& strCasasDecimaisVenda,
                                                         std::string& strCasasDecimaisEstoque) {
    ProtegeChamada("cChamadorPontoNet - ImpressaoAlteracaoSeparacaoTermica", [&] {
        ImpressaoSeparacaoOS("ImpressaoAlteracaoSeparacaoTermica", lngNumero, bolBens, bolDefeitos, bolRazoes,
                             bolImprimirDireto, strImpressora, lngTipoTitulo, strCasasDecimaisVenda,
                             strCasasDecimaisEstoque);
    });
}

// Calling the reversal operation does not by itself bring the reversal title: with lngTipoTitulo
// equal to 1 the requisition title is sent.
void cChamadorDotNet::ImpressaoEstornoSeparacaoTermica(int32_t& lngNumero, bool& bolBens, bool& bolDefeitos,
                                                       bool& bolRazoes, bool& bolImprimirDireto,
                                                       std::string& strImpressora, int16_t& lngTipoTitulo,
                                                       std::string& strCasasDecimaisVenda,
                                                       std::string& strCasasDecimaisEstoque) {
    ProtegeChamada("cChamadorPontoNet - ImpressaoEstornoSeparacaoTermica", [&] {
        ImpressaoSeparacaoOS("ImpressaoEstornoSeparacaoTermica", lngNumero, bolBens, bolDefeitos, bolRazoes,
                             bolImprimirDireto, strImpressora, lngTipoTitulo, strCasasDecimaisVenda,
                             strCasasDecimaisEstoque);
    });
}

// Copies the report's choices into an external filter and leaves the reading of data and the
// layout to the print service. A missing object is refused before the filter is created.
void cChamadorDotNet::ImprimirRelatorioBalancete(std::shared_ptr<dtoRelatorioBalancete>& dtoRelatorio) {
    ProtegeChamada("cChamadorPontoNet - ImprimirRelatorioBalancete", [&] {
        if (!dtoRelatorio) rt::Raise(rt::errnum::ObjectNotSet);
        const dtoRelatorioBalancete& d = *dtoRelatorio;
        auto filtro = Crie("FiltroBalanceteNet");
        filtro->Define("IdFechamentoContabil", d.IdFechamentoContabil);
        filtro->Define("DataInicial", d.DataInicial);
        filtro->Define("DataFinal", d.DataFinal);
        filtro->Define("Sintetico", d.Sintetico);
        filtro->Define("Paisagem", d.Paisagem);
        filtro->Define("MostrarCreditosDebito", d.MostrarCreditosDebito);
        filtro->Define("AcumularSaldoContasDeResultado", d.AcumularSaldoContasDeResultado);
        filtro->Define("RelatorioPorMovimentacao", d.RelatorioPorMovimentacao);
        filtro->Define("ExibirSaldoAnterior", d.ExibirSaldoAnterior);
        Crie("ServicoImpressaoNet")->Chama("ImpressaoRelatorioBalancete", {filtro});
    });
}

// Works like the trial balance above, with a filter type and an operation of its own.
void cChamadorDotNet::ImprimirMovimentoContabil(std::shared_ptr<cDPFiltrosMovimentacoesContabeis>& DPFiltros) {
    ProtegeChamada("cChamadorPontoNet - ImprimirMovimentoContabil", [&] {
        if (!DPFiltros) rt::Raise(rt::errnum::ObjectNotSet);
        const cDPFiltrosMovimentacoesContabeis& d = *DPFiltros;
        auto filtro = Crie("FiltroMovimentoContabilNet");
        filtro->Define("DataInicial", d.DataInicial);
        filtro->Define("DataFinal", d.DataFinal);
        // The enumeration is sent as its 16-bit number, so renumbering its values would change
        // what the component receives.
        filtro->Define("TipoMovimentacao", static_cast<int16_t>(d.TipoMovimentacao));
        // Unlike the movement type, the number crosses as text, so zero arrives as "0" and not as
        // an empty value.
        filtro->Define("NumeroMovimentacao", std::to_string(d.NumeroMovimentacao));
        filtro->Define("TipoConta", d.TipoConta);
        filtro->Define("ContaContabil", d.ContaContabil);
        filtro->Define("SaldoAnterior", d.SaldoAnterior);
        filtro->Define("BalanceteAnalitico", d.BalanceteAnalitico);
        Crie("ServicoImpressaoNet")->Chama("ImpressaoRelatorioMovimentoContabil", {filtro});
    });
}

// Passes the filters straight on by position, without checking or converting them; empty texts go
// over as empty texts.
void cChamadorDotNet::ImprimirLogDeSenhas(std::string& strDataInicial, std::string& strDataFinal,
                                          std::string& strComplementoHistorico, std::string& strCodigoUsuario,
                                          bool& bolAgrupamentoGeral) {
    ProtegeChamada("cChamadorPontoNet - ImprimirLogDeSenhas", [&] {
        Crie("ServicoImpressaoNet")
            ->Chama("ImpressaoLogSenhas",
                    {strDataInicial, strDataFinal, strComplementoHistorico, strCodigoUsuario, bolAgrupamentoGeral});
    });
}

// Builds the filter for the sales by stock address, in which the period is always set and the
// other three criteria are optional.
void cChamadorDotNet::ImprimirVendasPorEnderecoEstoque(std::string& strDataInicial, std::string& strDataFinal,
                                                       std::string& strCliente, std::string& strProduto,
                                                       std::string& strEnderecoEstoque) {
    ProtegeChamada("cChamadorPontoNet - ImprimirVendasPorEnderecoEstoque", [&] {
        auto filtro = Crie("FiltroVendasEnderecoNet");
        filtro->Define("DataInicial", strDataInicial);
        filtro->Define("DataFinal", strDataFinal);
        // An empty criterion is left undefined instead of being sent as an empty text, so the
        // component can tell "not given" from a value.
        if (!strCliente.empty()) filtro->Define("Cliente", strCliente);
        if (!strProduto.empty()) filtro->Define("Produto", strProduto);
        if (!strEnderecoEstoque.empty()) filtro->Define("EnderecoEstoque", strEnderecoEstoque);
        Crie("ImpressoraPedidoNet")->Chama("ImpressaoVendasEnderecoEstoque", {filtro});
    });
}

// Turns each movement into a line of the external report, then prints them together. The lines
// live in the report object created here, so each call starts from an empty one.
void cChamadorDotNet::ImprimirResumoMovimentacoes(std::string& strDataInicial, std::string& strDataFinal,
                                                  std::shared_ptr<rt::Collection>& colMovimentacoes) {
    ProtegeChamada(" - ImprimirResumoMovimentacoes", [&] {
        auto relatorio = Crie("RelatorioResumoMovimentacoesNet");
        // A missing collection is an error, but an empty one is not: the loop is skipped and the
        // report is still printed for the period.
        if (!colMovimentacoes) rt::Raise(rt::errnum::ObjectNotSet);
        for (int32_t i = 1; i <= colMovimentacoes->Count(); ++i) {
            const auto m = colMovimentacoes->Item(i).AsObject<cDPResumoMovimento>();
            // One entry of another type ends the call before "Imprima", so no partial report is
            // printed.
            if (!m) rt::Raise(rt::errnum::ObjectNotSet);
            auto linha = Crie("LinhaResumoMovimentacaoNet");
            linha->Define("ChaveAcesso", m->ChaveAcesso);
            linha->Define("DataEmissao", m->DataEmissao);
            linha->Define("DataEntrada", m->DataEntrada);
            linha->Define("DescricaoFormaFaturamento", m->DescricaoFormaFaturamento);
            linha->Define("Destinatario", std::to_string(m->Destinatario));
            linha->Define("FormaFaturamento", std::to_string(m->FormaFaturamento));
            // A movement without a model shows "S/M" in that column instead of a blank.
            linha->Define("Modelo", m->Modelo.empty() ? std::string("S/M") : m->Modelo);
            linha->Define("NomeDestinatario", m->NomeDestinatario);
            linha->Define("NumeroNota", std::to_string(m->NumeroNota));
            linha->Define("Sequencia", std::to_string(m->Sequencia));
            linha->Define("Serie", m->Serie);
            // Only these two exact texts are shortened, accents and capitals included; any other
            // movement type passes unchanged.
            linha->Define("TipoMovimento", m->TipoMovimento == "Devolução de Compra"  ? std::string("Dev de Compra")
                                           : m->TipoMovimento == "Devolução de Venda" ? std::string("Dev de Venda")
                                                                                      : m->TipoMovimento);
            // The amounts from here down go over as text already in the regional format, so the
            // report receives no numbers to format or add up.
            linha->Define("ValorFrete", pontonet::TextoRegional(m->ValorFrete));
            linha->Define("ValorICMS", pontonet::TextoRegional(m->ValorICMS));
            linha->Define("ValorICMSST", pontonet::TextoRegional(m->ValorICMSST));
            linha->Define("ValorIPI", pontonet::TextoRegional(m->ValorIPI));
            linha->Define("ValorNota", pontonet::TextoRegional(m->ValorNota));
            linha->Define("ValorOutros", pontonet::TextoRegional(m->ValorOutros));
            linha->Define("ValorProdutos", pontonet::TextoRegional(m->ValorProdutos));
            linha->Define("ValorSeguro", pontonet::TextoRegional(m->ValorSeguro));
            relatorio->Adiciona("Linhas", linha);
        }
        // Has to come after the loop, since the report prints the lines it has been given so far.
        relatorio->Chama("Imprima", {strDataInicial, strDataFinal});
    });
}

// Makes one installment slip per record and prints the booklet at the end. Reading starts at the
// recordset's current record, without going back to the first, and a complete run leaves it at the
// end; a caller that needs the records again must reposition it.
void cChamadorDotNet::ImprimirCarne(const std::shared_ptr<ado::Recordset>& recordSet) {
    ProtegeChamada(" - cIChamadorPontoNet_ImprimirCarne", [&] {
        auto carne = Crie("CarneNet");
        if (!recordSet) rt::Raise(rt::errnum::ObjectNotSet);
        ado::Recordset& rs = *recordSet;
        // A field that holds no value (null) stops the booklet: CStr raises 94.
        auto texto = [&](std::string_view campo) { return rt::CStr(rs(campo)); };
        // With no records the loop is skipped and the booklet is still sent to print, without
        // installments.
        while (!rs.Eof()) {
            auto parcela = Crie("ParcelaCarneNet");
            parcela->Define("Cgc", texto("Cgc"));
            parcela->Define("CodigoCliente", texto("codigo_do_cliente"));
            parcela->Define("Codigo", texto("codigo"));
            parcela->Define("DataEmissao", texto("data_de_emissao"));
            parcela->Define("NomeCliente", texto("nome_do_cliente"));
            parcela->Define("NomeEmpresa", texto("NomeEmpresa"));
            parcela->Define("NomeVendedor", texto("NomeVendedor"));
            parcela->Define("NumeroContrato", texto("NumeroContrato"));
            parcela->Define("Telefone", texto("Telefone"));
            parcela->Define("NumeroDuplicata", texto("numero_da_duplicata"));
            // The amount is formatted and not merely turned into text, so it bypasses the helper
            // above and needs its own null check, which raises the same error.
            const rt::Variant valor = rs("valor_do_vencimento");
            if (valor.IsNull()) rt::Raise(rt::errnum::InvalidUseOfNull);
            parcela->Define("ValorVencimento", rt::Format(valor, "##,###,##0.00"));
            parcela->Define("DataVencimento", texto("data_do_vencimento"));
            carne->Adiciona("Parcelas", parcela);
            // Without this step the loop would add the same record forever.
            rs.MoveNext();
        }
        // Printing waits for the last record, so a null field halfway through leaves no partly
        // printed booklet.
        carne->Chama("Imprima");
    });
}
