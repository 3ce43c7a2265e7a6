/*
 * Supports the sales and purchase screens with billing forms, tax properties, sale participants,
 * product checks and the text of the invoice observation. Most methods obtain a mapper from a
 * creator, give it a condition or an object to fill, and hand its answer back, with false or null
 * when there is no mapper. The observation is the exception: it is composed here, piece by piece,
 * directly in the note the caller passes. Bodies run inside ProtegeChamada under their own name,
 * and results travel mostly through reference parameters, so callers must look at the return value
 * or at the fields set. The class itself keeps no state between calls in this code.
 */
#include <controllers/vendas/cCtrlEntradaSaida.h>

#include <controllers/NumeroBrasileiro.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <core/cCondicao.h>
#include <core/cErros.h>
#include <core/cUtlNFe.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdMovimento.h>
#include <domain/comissao/cDPParticipantesVenda.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/faturamento/cDPFormaFaturamento.h>
#include <domain/faturamento/cDPFundoCombatePobreza.h>
#include <domain/faturamento/cDPMensagemTributacao.h>
#include <domain/interfaces/cIMapCadEmpresas.h>
#include <domain/interfaces/cIMapFormaFaturamento.h>
#include <domain/interfaces/cIMapParticipantesVenda.h>
#include <domain/interfaces/cIMapProduto.h>
#include <domain/interfaces/cIMapPropTributacao.h>
#include <domain/listagens/cDPNotasSaidas.h>
#include <domain/tributacao/cDPICMSCompartilhado.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Strings.h>

// Creation by name goes through this text, so it must stay equal to the ProgID that callers use.
COM_REGISTER_CLASS(cCtrlEntradaSaida, "Mirtox.cCtrlEntradaSaida");

namespace {
using Op = cCondicao::Operador;
using Como = cCondicao::Comparacao;

// The mask keeps at least one integer digit and two decimals. T passes no mask, so the two are not
// interchangeable in the messages below.
std::string F(const rt::Variant& x) { return numero_br::Formata(x, "##,###,##0.00"); }
std::string T(rt::Currency x) { return numero_br::Texto(rt::Variant(x)); }
bool EmBranco(const std::string& s) { return rt::Trim(s).empty(); }

// Accents are handled before the upper-casing, so UCase works on the already converted name.
std::string NomeNFe(const std::string& nome) {
    return rt::UCase(rt::CStr(cUtlNFe().TiraAcentoCaracter(rt::Variant(nome))));
}

// The observation as it grows: each addition after the separator of the
// invoice (";" in an electronic goods invoice, a CR otherwise), none before
// the first text.
class Observacao {
public:
    // Keeps a reference, not a copy: every addition lands at once in the caller's string, which
    // must outlive this object. The separator is chosen once, at construction.
    Observacao(std::string& texto, bool pontoEVirgula) : texto_(texto), pontoEVirgula_(pontoEVirgula) {}
    void Separador() {
        // Looks only at whether the whole text is blank, not at how it ends, so a text that
        // already closes with ";" still receives a separator.
        if (!EmBranco(texto_)) texto_ += pontoEVirgula_ ? ";" : "\r";
    }
    // The separator goes in even when parte is empty, which is why the messages of the billing
    // form are tested for blanks before they are passed here.
    void ComSeparador(const std::string& parte) {
        Separador();
        texto_ += parte;
    }
    void SemSeparador(const std::string& parte) { texto_ += parte; }

private:
    std::string& texto_;
    bool pontoEVirgula_;
};

// The search resumes after the inserted value, so a value that contains the mark is not expanded
// again and the loop ends. The mark must not be empty, since an empty one is found at every
// position.
void Substitui(std::string& texto, const std::string& marca, const std::string& valor) {
    for (size_t p = texto.find(marca); p != std::string::npos; p = texto.find(marca, p + valor.size()))
        texto.replace(p, marca.size(), valor);
}
} // namespace

// Picks the billing form for the note: the code of the payment condition when VarejoAtacadoOutras
// is "O", the customer's code otherwise. With "O", condition 5 and customer 9, form 5 is looked
// up. When the code is 0 or the form is not found, the note is left with code 0 and no name, while
// cDPFFaturamento keeps whatever the caller had in it.
void cCtrlEntradaSaida::CarregaCamposFaturamento(std::shared_ptr<cDPNotasSaidas>& DPNotasSaida,
                                                 std::shared_ptr<cDPFormaFaturamento>& cDPFFaturamento,
                                                 Colecao& colCadFaturamento, int32_t lngCodFatCliente,
                                                 int32_t lngCodFatCond) {
    ProtegeChamada(Origem("CarregaCamposFaturamento"), [&] {
        if (!DPNotasSaida) rt::Raise(rt::errnum::ObjectNotSet);
        auto& nota = *DPNotasSaida;
        // Cleared before any early return, so a note that is processed again cannot keep the form
        // of its previous choice.
        nota.CodFormaFaturamento = 0;
        nota.NomeFormaFaturamento.clear();
        int32_t codigo = nota.VarejoAtacadoOutras == "O" ? lngCodFatCond : lngCodFatCliente;
        if (codigo == 0) return;
        std::shared_ptr<cDPFormaFaturamento> forma;
        try {
            // A null collection is raised as the same error the handler below accepts, so it ends
            // in the same alert as a code that is not in the list.
            if (!colCadFaturamento) rt::Raise(rt::errnum::InvalidProcedureCall);
            forma = colCadFaturamento->ItemAs<cDPFormaFaturamento>(rt::Variant(std::to_string(codigo)));
        } catch (const rt::Error& e) {
            // Only this error number counts as "not found"; any other one goes on to
            // ProtegeChamada.
            if (e.Number() != rt::errnum::InvalidProcedureCall) throw;
        }
        if (!forma) {
            cErros().Alerta("Forma de faturamento não localizada,inativa ou não liberada para esta função", 0);
            return;
        }
        cDPFFaturamento = forma;
        nota.CodFormaFaturamento = forma->Codigo;
        nota.NomeFormaFaturamento = forma->Descricao;
    });
}

// Reads the customer's substitution rate and Super Simples mark from the current record. When
// OptanteTare is "0" it returns before touching curPorcICMSSubs or bolClienteSS, so the caller
// must give both a starting value.
void cCtrlEntradaSaida::PreencheDadosClienteSubstSuperSimples(std::shared_ptr<ado::Recordset>& DBRecordSet,
                                                              rt::Currency& curPorcICMSSubs, bool& bolClienteSS,
                                                              std::shared_ptr<cDPEmpresas>& cDPEmpresa) {
    ProtegeChamada(Origem("PreencheDadosClienteSubstSuperSimples"), [&] {
        if (!cDPEmpresa || !DBRecordSet) rt::Raise(rt::errnum::ObjectNotSet);
        if (cDPEmpresa->OptanteTare == "0") return;
        const rt::Variant aliquota = (*DBRecordSet)("aliquota_subst_super_simples");
        // Empty is excluded separately from the numeric test, and whatever is not usable as a
        // number becomes a zero rate instead of an error.
        curPorcICMSSubs = rt::IsNumeric(aliquota) && !aliquota.IsEmpty() ? rt::CCur(aliquota) : rt::Currency();
        const rt::Variant ss = (*DBRecordSet)("super_simples");
        // Null is tested before the conversion to text and counts as not being Super Simples.
        bolClienteSS = !ss.IsNull() && rt::CStr(ss) == "1";
    });
}

// Fills colTributacao with the tax properties of one company. The key is passed as 0, and the
// company number goes both as an argument and as the pk_empresa condition.
bool cCtrlEntradaSaida::PreencheColecaocomPropriedadesTributacao(int32_t lngEmpresa, Colecao& colTributacao) {
    return ProtegeChamada(Origem("PreencheColecaocomPropriedadesTributacao"), false, [&] {
        auto mapa = cCrdCadastros().CrieMapCadPropTributacao();
        if (!mapa) return false;
        int32_t semChave = 0;
        bool preenche = true, concatena = true;
        auto condicao = cColecaoMetaDados::CondicaoFixa("pk_empresa", Op::Igual, Como::Numero, std::to_string(lngEmpresa));
        return mapa->BuscaDadosPropTributacao(semChave, lngEmpresa, preenche, colTributacao, condicao, &concatena);
    });
}

// Fills the collection later searched by CarregaCamposFaturamento. It takes forms with a code
// above 0 that match the direction, "E" for bolEntrada and "S" otherwise, so a form of the other
// direction will not be found there.
bool cCtrlEntradaSaida::PreencheColecaocomFormaFaturamento(Colecao& colFormaFat, bool bolEntrada) {
    return ProtegeChamada(Origem("PreencheColecaocomFormaFaturamento"), false, [&] {
        auto mapa = cCrdCadastros().CrieMapFormaFaturamento();
        if (!mapa) return false;
        int32_t semChave = 0;
        bool preenche = true;
        auto condicao =
            cCondicao::E(cColecaoMetaDados::CondicaoFixa("FF.codigo", Op::Maior, Como::Numero, "0"),
                         cColecaoMetaDados::CondicaoFixa("FF.entrada_saida", Op::Igual, Como::Texto, bolEntrada ? "E" : "S"));
        return mapa->BuscaDadosFormaFaturamento(semChave, preenche, colFormaFat, condicao);
    });
}

// False covers both a missing mapper and a mapper that could not fill the object.
bool cCtrlEntradaSaida::PreencheDPEmpresa(std::shared_ptr<cDPEmpresas>& cDPEmpresa) {
    return ProtegeChamada(Origem("PreencheDPEmpresa"), false, [&] {
        auto mapa = cCrdCadastros().CrieMapCadEmpresa();
        return mapa && mapa->PreencheDPEmpresa(cDPEmpresa);
    });
}

// Builds the observation in a fixed order inside nota.Observacao, so the order of the statements
// is the order of the printed text. Pieces are appended to what the note holds, and a second call
// on the same note can therefore repeat them. The note, the company and the billing form are
// required; the shared ICMS, the poverty fund and the message collection may be null and are then
// skipped.
void cCtrlEntradaSaida::ObtemDadosObservacao(
    std::shared_ptr<cDPNotasSaidas>& cDPNotasSaida, std::shared_ptr<cDPEmpresas>& cDPEmpresa,
    std::shared_ptr<cDPFormaFaturamento>& cDPFFaturamento, rt::Currency curICMSGoverno,
    const std::string& strcodigoSuframa, bool bolClienteSuperSimples, uint8_t bytTipoCliente, uint8_t bytDescPisCofins,
    const std::string& strContribuinte, uint8_t& bytRevendedor, const std::string& strUF, bool bolIsento,
    bool bolClienteTare, const std::string& strCodigoClienteTare, rt::Currency curTotalImpostos,
    rt::Currency curPercImpostos, rt::Currency curValorDescPISCOFINS,
    std::shared_ptr<cDPICMSCompartilhado>& dpICMSCompartilhado,
    std::shared_ptr<cDPFundoCombatePobreza>& dpFundoCombatePobreza, Colecao& colDescontoICMSDesonerado) {
    // A failure leaves the observation as far as it was built.
    ProtegeChamada(Origem("ObtemDadosObservacao"), [&] {
        if (!cDPNotasSaida || !cDPEmpresa || !cDPFFaturamento) rt::Raise(rt::errnum::ObjectNotSet);
        auto& nota = *cDPNotasSaida;
        auto& empresa = *cDPEmpresa;
        auto& forma = *cDPFFaturamento;
        const rt::Currency zero;
        // Both conditions are needed for ";": a company that issues electronic invoices still gets
        // CR on a note whose type is not 1.
        Observacao obs(nota.Observacao, empresa.NotaFiscalEletronica == "1" && nota.CodTipoNota == 1);

        // Assigned, not appended: a discount above zero replaces the text the note already had,
        // while without one the existing text is kept and extended. It must therefore stay ahead
        // of all the additions.
        if (curICMSGoverno > zero) nota.Observacao = "Desconto ICMS.: " + T(curICMSGoverno);
        // Follows the discount on the same line, with its own leading blanks in place of a
        // separator.
        if (!EmBranco(strcodigoSuframa)) obs.SemSeparador("   Codigo Suframa.: " + strcodigoSuframa);
        if (!EmBranco(forma.MensagemPadrao)) obs.ComSeparador(forma.MensagemPadrao);
        if (bolIsento && !EmBranco(forma.MensagemIsento)) obs.ComSeparador(forma.MensagemIsento);
        if (nota.TemReducao && !EmBranco(forma.MensagemReducao)) obs.ComSeparador(forma.MensagemReducao);
        if (nota.ValorICMSSubstituicao > zero && !EmBranco(forma.MensagemRetencao))
            obs.ComSeparador(forma.MensagemRetencao);
        // For an NFC-e the text ends here, with only the discount, the Suframa code and the
        // messages of the billing form. Anything added below this line will not reach it.
        if (nota.EmitirNFCe) return;

        // Guards both the ICMS credit text and the ISS text below, so a company with any other
        // regime value gets neither.
        const bool simples = empresa.TipoRegTributario == 1 || empresa.TipoRegTributario == 2;
        // The amount and the rate are two separate additions, so the separator falls in the middle
        // of the sentence: the value, then ";" or CR, then "CORRESPONDENTE A ALIQUOTA DE".
        if (simples && nota.ValorICMSObsSimples > zero && !bolClienteSuperSimples && bytTipoCliente == 1) {
            obs.ComSeparador("PERMITE APROVEITAMENTO DE CREDITO ICMS NO VALOR DE R$ " +
                             F(rt::Variant(nota.ValorICMSObsSimples)));
            obs.ComSeparador("CORRESPONDENTE A ALIQUOTA DE " + F(rt::Variant(empresa.PercSimples)) +
                             " (%) NOS TERMOS DOS ART. 23 DA LC. 123.");
        }
        if (simples && nota.ValorISSObsSimples > zero) {
            obs.ComSeparador("EMPRESA OPTANTE PELO SIMPLES NACIONAL RETENCAO DE ISS NO VALOR DE R$ " +
                             F(rt::Variant(nota.ValorISSObsSimples)));
            // This rate is formatted by cUtlNFe with "2" as text, not by F like the ICMS rate
            // above, so the two need not look alike.
            rt::Variant aliquota(empresa.PercISSSimples);
            std::string casas = "2";
            obs.ComSeparador("CORRESPONDENTE A ALIQUOTA DE " + rt::CStr(cUtlNFe().TrocaVirgulaPorPonto(aliquota, casas)) +
                             " (%) LEI COMPLEMENTAR 123/2006");
        }
        if (bytDescPisCofins != 0 && curValorDescPISCOFINS > zero)
            obs.ComSeparador("DESC. PIS/COFINS  R$ " + F(rt::Variant(curValorDescPISCOFINS)) +
                             " CONF.PORT. MME 35. DOU 20/01/2010 ADE 007");
        // All four conditions must hold. A contributor "S" with bytRevendedor 2, a company in SP,
        // a customer in MG and a substitution value above zero gets the line; with both in SP it
        // does not.
        if (strContribuinte == "S" && bytRevendedor == 2 && empresa.Estado != strUF &&
            nota.ValorICMSSubstituicao > zero)
            obs.ComSeparador("GERAR GNRE P/ ACOMPANHAR NF");
        // The block that follows ends each of its entries with ";" itself, whatever separator the
        // note uses, so it is added whole after this single separator.
        obs.Separador();
        obs.SemSeparador(BuscaDadosAdcionaisNFE(nota.CodTipoNota, nota.NumeroCupom, nota.NomeCondPagamento,
                                                nota.NomeVendedor, nota.CodVendServ, nota.NomeVendServ,
                                                nota.NomeFantasiaPessoa));
        if (empresa.OptanteTare == "1") obs.ComSeparador(empresa.ObservacaoTare);
        // Depends on the customer and not on the company's own option above, so a note can carry
        // both TARE texts, each taken from its own field of the company.
        if (bolClienteTare) {
            obs.ComSeparador(" Código TARE do Cliente: " + strCodigoClienteTare);
            obs.ComSeparador(empresa.ObservacaoClienteTare);
        }
        if (curTotalImpostos > zero)
            obs.ComSeparador("VALOR APROX. TRIBUTOS R$ " + T(curTotalImpostos) + " (" + T(curPercImpostos) +
                             " %) Fonte: IBPT");
        // The three parts form one block. Only the first takes a separator; the others follow
        // directly because each part already ends with ";".
        if (dpICMSCompartilhado && dpICMSCompartilhado->TotalDestino > 0) {
            const auto& c = *dpICMSCompartilhado;
            obs.ComSeparador(" Aliq Interna do ICMS de Destino: " + F(rt::Variant(c.AliquotaDestino)) +
                             "% Aliq Interestadual do ICMS: " + F(rt::Variant(c.AliquotaOrigem)) + "% ;");
            obs.SemSeparador(" Total Compartilhado Destino: " + F(rt::Variant(c.TotalDestino)) +
                             " Total Compartilhado Origem: " + F(rt::Variant(c.TotalOrigem)) + ";");
            obs.SemSeparador(" Proporcao: " + F(rt::Variant(c.ProporcaoDestino)) + "/" +
                             F(rt::Variant(c.ProporcaoOrigem)) + ";");
        }
        if (dpFundoCombatePobreza && dpFundoCombatePobreza->TotalFCP > 0)
            obs.ComSeparador(" Aliq FCP: " + F(rt::Variant(dpFundoCombatePobreza->AliquotaFCP)) +
                             "% Total FCP:" + F(rt::Variant(dpFundoCombatePobreza->TotalFCP)) + ";");
        if (!EmBranco(nota.DadosEntrega)) obs.ComSeparador("ENTREGA:" + nota.DadosEntrega);
        // The message is used only together with a discount above zero, so a filled collection
        // alone adds nothing.
        if (colDescontoICMSDesonerado && colDescontoICMSDesonerado->Count() > 0 && curICMSGoverno > zero) {
            // Positions start at 1, and only the first message is used however many the collection
            // holds.
            auto mensagem = colDescontoICMSDesonerado->ItemAs<cDPMensagemTributacao>(rt::Variant(1));
            std::string texto = mensagem ? mensagem->Mensagem : std::string();
            // The marks are plain text inside the registered message and must match exactly,
            // including both "&". Each occurrence is replaced, and since the values are formatted
            // numbers the order of the three calls does not matter. The result is added without a
            // separator, so any spacing must come from the message itself.
            Substitui(texto, "&TotalProdutos&", F(rt::Variant(nota.TotalProdutos)));
            Substitui(texto, "&DeducaoImposto&", F(rt::Variant(curICMSGoverno)));
            Substitui(texto, "&TotalNota&", F(rt::Variant(nota.TotalNota)));
            obs.SemSeparador(texto);
        }
    });
}

// Returns the block for notes of type 1 and an empty text for the others. With coupon 0 and
// technician 0, the names "Casa Bela", "Dinheiro" and "Ana" give "NOME FANTASIA: CASA BELA;FORMA
// DE PAGAMENTO: DINHEIRO;VENDEDOR: ANA;".
std::string cCtrlEntradaSaida::BuscaDadosAdcionaisNFE(uint8_t btTipoNota, int32_t lngNumeroCupom,
                                                      const std::string& StrFormaPgto,
                                                      const std::string& strNomeVendedor, int32_t lngCodTecnico,
                                                      const std::string& StrNomeTecnico,
                                                      const std::string& strNomeFantasia) {
    return ProtegeChamada(Origem("BuscaDadosAdcionaisNFE"), std::string(), [&] {
        if (btTipoNota != 1) return std::string();
        std::string r = "NOME FANTASIA: " + NomeNFe(strNomeFantasia) + ";";
        if (lngNumeroCupom > 0) r += "NUMERO DO CUPOM: " + std::to_string(lngNumeroCupom) + ";";
        r += "FORMA DE PAGAMENTO: " + NomeNFe(StrFormaPgto) + ";";
        r += "VENDEDOR: " + NomeNFe(strNomeVendedor) + ";";
        // The code decides, not the name: a technician name that comes with code 0 is left out.
        if (lngCodTecnico > 0) r += "TECNICO: " + NomeNFe(StrNomeTecnico) + ";";
        return r;
    });
}

// Checks one product before it goes into an electronic invoice and stops at the first problem, so
// the user sees one alert per call. The CSTs are compared as trimmed text, and a code that none of
// the tests names passes.
rt::Variant cCtrlEntradaSaida::ValidaProdNFE(std::shared_ptr<cDPEmpresas>& cDPEmpresa, std::string strProdutoServico,
                                             std::string strCSTPis, std::string strCSTCOFINS, rt::Currency curPis,
                                             rt::Currency curCofins, std::string strCodificacaoFiscal,
                                             std::string strCodigo) {
    return ProtegeChamada(Origem("ValidaProdNFE"), rt::Variant(false), [&] {
        if (!cDPEmpresa) rt::Raise(rt::errnum::ObjectNotSet);
        // A company without electronic invoices accepts the product with no check at all.
        if (cDPEmpresa->NotaFiscalEletronica != "1") return rt::Variant(true);
        const std::string pis = rt::Trim(strCSTPis), cofins = rt::Trim(strCSTCOFINS);
        const std::string classificacao = rt::Trim(strCodificacaoFiscal);
        const rt::Currency zero;
        // Shows the alert and yields false in one step, so each rule below can refuse and leave in
        // a single return.
        auto recusa = [&](const std::string& texto) {
            cErros().Alerta(texto, 0);
            return rt::Variant(false);
        };
        // A service, "S", is excused only from the fiscal classification; the PIS and Cofins rules
        // below still apply to it.
        if (strProdutoServico != "S" && (classificacao.empty() || classificacao == "0"))
            return recusa("Classificação fiscal do Produto " + strCodigo + " Não Informada ou Inválida!");
        if (pis == "00" || pis == "0") return recusa("CST do PIS do Produto " + strCodigo + " Inválido!");
        if (cofins == "00" || cofins == "0") return recusa("CST do Cofins do Produto " + strCodigo + " Inválido!");
        // Written as "not above zero" so that a negative amount is refused too. CST "01" with 0 is
        // refused, while "06" with 0 passes because only "01" and "02" demand a value.
        if ((pis == "01" || pis == "02") && !(curPis > zero))
            return recusa("Valor PIS Venda Não Pode ser Zero para CST " + pis + " Produto Cod. " + strCodigo + " !");
        if ((cofins == "01" || cofins == "02") && !(curCofins > zero))
            return recusa("Valor Cofins Venda Não Pode ser Zero para CST " + cofins + " Produto Cod. " + strCodigo +
                          " !");
        return rt::Variant(true);
    });
}

// Gives the model as text: the numeric Modelo for type 1, ModeloNfServico for the other types. It
// also refreshes the caller's cDPEmpresa on the way.
std::string cCtrlEntradaSaida::ObtenhaModeloNF(uint8_t bytTipoNota, std::shared_ptr<cDPEmpresas>& cDPEmpresa) {
    return ProtegeChamada(Origem("ObtenhaModeloNF"), std::string("1"), [&] {
        // The result is not looked at; what matters next is whether there is a company object, so
        // one supplied by the caller is still used if the refill returns false.
        PreencheDPEmpresa(cDPEmpresa);
        if (!cDPEmpresa) rt::Raise(rt::errnum::ObjectNotSet);
        return bytTipoNota == 1 ? std::to_string(cDPEmpresa->Modelo) : cDPEmpresa->ModeloNfServico;
    });
}

// Loads the form marked as the PDV default. cDPFormaFat changes only when one is found, and a
// missing mapper returns false without the alert.
bool cCtrlEntradaSaida::CarregaFormaFatPadraoPDV(std::shared_ptr<cDPFormaFaturamento>& cDPFormaFat) {
    return ProtegeChamada(Origem("CarregaFormaFatPadraoPDV"), false, [&] {
        auto mapa = cCrdCadastros().CrieMapFormaFaturamento();
        if (!mapa) return false;
        int32_t semChave = 0;
        bool preenche = true;
        auto colecao = std::make_shared<rt::Collection>();
        auto condicao = cColecaoMetaDados::CondicaoFixa("FF.padraopdv", Op::Igual, Como::Numero, "1");
        if (mapa->BuscaDadosFormaFaturamento(semChave, preenche, colecao, condicao) && colecao->Count() > 0) {
            // Each form found overwrites the previous one, so when several are marked as default
            // the last in the collection stays.
            for (const rt::Variant& v : *colecao)
                if (auto forma = v.AsObject<cDPFormaFaturamento>()) cDPFormaFat = forma;
            return true;
        }
        // Reached both when the search itself returns false and when it succeeds with no rows.
        cErros().Alerta("Forma de Faturamento Padrão do PDV não informado no cadastro", 0);
        return false;
    });
}

// Passes on the mapper's answer. False also stands for a missing mapper, so the caller cannot tell
// the two apart.
bool cCtrlEntradaSaida::Validabloqueiomovimentacao(std::string strCodProdutos) {
    return ProtegeChamada(Origem("Validabloqueiomovimentacao"), false, [&] {
        auto mapa = cCrdCadastros().CrieMapProduto();
        return mapa && mapa->VerificaBloqueioMovimentacao(strCodProdutos);
    });
}

// The object is handed over as it came, without the checks that ExcluiParticipantesVenda makes, so
// validating it is left to the caller or the mapper.
bool cCtrlEntradaSaida::PersisteParticipantesVenda(std::shared_ptr<cDPParticipantesVenda>& DPPartVenda) {
    return ProtegeChamada(Origem("PersisteParticipantesVenda"), false, [&] {
        auto mapa = cCrdMovimento().CrieMapParticipantesVenda();
        return mapa && mapa->PersisteDadosnaTabela(DPPartVenda);
    });
}

bool cCtrlEntradaSaida::ExcluiParticipantesVenda(std::shared_ptr<cDPParticipantesVenda>& DPPartVenda) {
    return ProtegeChamada(Origem("ExcluiParticipantesVenda"), false, [&] {
        // Without an object, or with an IDOrcamento of 0 or less, the request ends here and no
        // delete reaches the mapper.
        if (!DPPartVenda || DPPartVenda->IDOrcamento <= 0) return false;
        auto mapa = cCrdMovimento().CrieMapParticipantesVenda();
        return mapa && mapa->Excluir(DPPartVenda);
    });
}

// DPPartVenda is both the request and the place for the answer, so its content should be relied on
// only when true is returned.
bool cCtrlEntradaSaida::ObtemParticipantesVenda(std::shared_ptr<cDPParticipantesVenda>& DPPartVenda) {
    return ProtegeChamada(Origem("ObtemParticipantesVenda"), false, [&] {
        auto mapa = cCrdMovimento().CrieMapParticipantesVenda();
        return mapa && mapa->ObtemParticipantesVenda(DPPartVenda);
    });
}

// Looks up one form by code directly through the mapper, without the preloaded collection and
// without the alert of CarregaCamposFaturamento. The caller must test for null and tell the user
// itself.
std::shared_ptr<cDPFormaFaturamento> cCtrlEntradaSaida::ObterFormaFaturamento(int32_t lngCodigo) {
    return ProtegeChamada(Origem("ObterFormaFaturamento"), std::shared_ptr<cDPFormaFaturamento>(),
                          [&]() -> std::shared_ptr<cDPFormaFaturamento> {
                              auto mapa = cCrdCadastros().CrieMapFormaFaturamento();
                              return mapa ? mapa->ObterFormaFaturamento(lngCodigo) : nullptr;
                          });
}
