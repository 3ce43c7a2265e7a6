// The billing templates, the e-mail of an issued invoice, the client's data
// for a new invoice and the number and status the transmitting component
// left (cMapNFSe).
#include <mappers/servicos/cMapNFSe.h>

#include <core/SenhaEmail.h>
#include <mappers/frame/Campos.h>
#include <mappers/frame/LinhasEmCursor.h>

#include <domain/email/cDPTemplateEmail.h>
#include <domain/financeiro/cDPTipoDocumento.h>
#include <domain/fiscal/cDPEmailNFSe.h>
#include <domain/fiscal/cDPEmissaoNFSe.h>
#include <domain/fiscal/cDPLocalPrestacaoNFSe.h>
#include <domain/fiscal/cDPTemplateNFSe.h>
#include <domain/fiscal/cDPTomadorNfse.h>

#include <core/cUtlNFe.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Strings.h>

namespace {

using Op = cCondicao::Operador;
using Como = cCondicao::Comparacao;

std::string SemAcentoModelos(const std::string& texto) {
    return rt::CStr(cUtlNFe().TiraAcentoCaracter(rt::Variant(texto)));
}

std::string Telefone(const std::string& telefone) {
    return rt::IsNumeric(rt::Variant(telefone)) ? rt::Format(rt::Variant(rt::CDbl(rt::Variant(telefone))), "(###)####-####")
                                                : telefone;
}

// The street kind of an address: an avenue by its marks, else a street.
std::string TipoLogradouro(const std::string& endereco) {
    const std::string e = rt::UCase(endereco);
    for (const char* marca : {"AVENIDA", "AV.", "AV "})
        if (e.find(marca) != std::string::npos) return "Avenida";
    return "Rua";
}

}  // namespace

// --- Number and status of the transmission ---

std::optional<int32_t> cMapNFSe::NumeroDaAuditoria(int32_t lngCodigo, const char* coluna) {
    auto rs = Consulta(std::string("SELECT ") + coluna + " FROM tb_auditoria_nfse WHERE " +
                       Igual("fk_nfse", lngCodigo)->Sql() + " ORDER BY pk_auditoria_nfse", 1);
    if (!rs) return std::nullopt;
    int32_t valor = 0;
    // An invoice not yet answered has no number or code: 0.
    if (!rs->Eof()) {
        const rt::Variant v = (*rs)(coluna);
        if (!v.IsNull() && !rt::Trim(rt::CStr(v)).empty()) valor = rt::CLng(v);
    }
    rs->Close();
    return valor;
}

int32_t cMapNFSe::ObterNumeroNota(int32_t& lngCodigo) {
    return Protege("cIMapNFSe_ObterNumeroNota", int32_t{0},
                   [&] { return NumeroDaAuditoria(lngCodigo, "numero").value_or(0); });
}

int32_t cMapNFSe::ObterStatus(int32_t& lngCodigo) {
    return Protege("cIMapNFSe_ObterStatus", int32_t{0},
                   [&] { return NumeroDaAuditoria(lngCodigo, "codigo_retorno").value_or(0); });
}

std::string cMapNFSe::SQLNotasEmitidas(const std::string& de, const std::string& ate, int32_t cliente) {
    auto condicao = cCondicao::E(Fixa("codigo_retorno", Op::Igual, Como::Texto, "100"),
                                 cColecaoMetaDados::CondicaoFixa("data_emissao", Op::Entre, Como::Data, de, ate));
    if (cliente > 0) condicao = cCondicao::E(condicao, Igual("fk_cliente", cliente));
    // An invoice of several services gives a row of each: those in the
    // order they were recorded, so that a cursor prints them as a
    // collection did.
    return SQLRegistros(condicao, " ORDER BY pk_nfse DESC, pk_nfse_servico");
}

std::shared_ptr<rt::Collection> cMapNFSe::ObterNotasEmitidas(std::string& strDataInicial, std::string& strDataFinal,
                                                             int32_t& lngCodigoCliente) {
    return Protege("cIMapNFSe_ObterNotasEmitidas", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
        return ObterDPComRegistros(SQLNotasEmitidas(strDataInicial, strDataFinal, lngCodigoCliente), true);
    });
}

std::shared_ptr<LinhasRelatorio> cMapNFSe::ObterLinhasNotasEmitidas(std::string& strDataInicial,
                                                                    std::string& strDataFinal,
                                                                    int32_t& lngCodigoCliente) {
    return Protege("cIMapNFSe_ObterNotasEmitidas", std::shared_ptr<LinhasRelatorio>(),
                   [&]() -> std::shared_ptr<LinhasRelatorio> {
        return std::make_shared<LinhasEmCursor>(SQLNotasEmitidas(strDataInicial, strDataFinal, lngCodigoCliente),
                                                [](ado::Recordset& r) { return NotaDaLinha(r, true); });
    });
}

// --- Templates ---

std::shared_ptr<rt::Collection> cMapNFSe::ObterMensagensTemplate() {
    auto rs = Consulta("SELECT mensagem FROM tb_template_mensagem_boleto ORDER BY sequencia");
    if (!rs) return nullptr;
    auto mensagens = std::make_shared<rt::Collection>();
    int32_t posicao = 0;
    for (; !rs->Eof(); rs->MoveNext())
        mensagens->Add(rt::Variant(campo::Texto(*rs, "mensagem")), rt::Variant(std::to_string(++posicao)));
    rs->Close();
    return mensagens;
}

std::shared_ptr<cDPTemplateNFSe> cMapNFSe::ObterTemplatePadrao() {
    return Protege("cIMapNFSe_ObterTemplatePadrao", std::shared_ptr<cDPTemplateNFSe>(), [&] {
        auto t = std::make_shared<cDPTemplateNFSe>();
        auto rs = Consulta("SELECT * FROM tb_template_nfse WHERE template_padrao = 1", 1);
        if (rs) {
            if (!rs->Eof()) {
                t->CodigoPortador = campo::Longo(*rs, "codigo_portador");
                t->CodigoServico = campo::Texto(*rs, "codigo_servico");
                t->CodigoTipoDocumento = campo::Longo(*rs, "codigo_tipo_documento");
                t->DiaVencimento = campo::Longo(*rs, "dia_vencimento");
            }
            rs->Close();
        }
        t->MensagensBoleto = ObterMensagensTemplate();
        return t;
    });
}

bool cMapNFSe::AtualizarMensagensBoletoPadrao(const std::shared_ptr<rt::Collection>& mensagens) {
    if (!Gerente().DeleteSintetico("tb_template_mensagem_boleto", "sequencia > 0", 0, false, false)) return false;
    if (!mensagens) return true;
    for (int32_t i = 1; i <= mensagens->Count(); ++i) {
        ColunasSql c;
        c.Texto("mensagem", rt::CStr(mensagens->Item(rt::Variant(i))));
        if (!Gerente().InserirRecordset("tb_template_mensagem_boleto", c.Colunas(), c.Valores(), 0, false)) return false;
    }
    return true;
}

bool cMapNFSe::InserirAlterarTemplatePadrao(std::shared_ptr<cDPTemplateNFSe>& dpTemplate) {
    return Protege("cIMapNFSe_InserirAlterarTemplatePadrao", false, [&] {
        const auto& t = *dpTemplate;
        ColunasSql c;
        c.Texto("codigo_servico", t.CodigoServico)
            .Numero("codigo_portador", t.CodigoPortador)
            .Numero("codigo_tipo_documento", t.CodigoTipoDocumento)
            .Numero("dia_vencimento", t.DiaVencimento);
        TransacaoPersistencia transacao(Gerente());
        if (!AtualizarMensagensBoletoPadrao(t.MensagensBoleto)) return false;
        auto rs = Consulta("SELECT pk_template_nfse FROM tb_template_nfse WHERE template_padrao = 1", 1);
        if (!rs) return false;
        const bool existe = !rs->Eof();
        rs->Close();
        bool gravado;
        if (existe) {
            gravado = Gerente().AlterarRecordset("tb_template_nfse", c.Atribuicoes(), "template_padrao = 1", 0, false);
        } else {
            c.Numero("template_padrao", 1);
            gravado = Gerente().InserirRecordset("tb_template_nfse", c.Colunas(), c.Valores(), 0, false);
        }
        if (!gravado) return false;
        transacao.Confirma();
        return true;
    });
}

bool cMapNFSe::InserirAlterarTemplateCliente(std::shared_ptr<cDPTemplateNFSe>& dpTemplate) {
    return Protege("cIMapNFSe_InserirAlterarTemplateCliente", false, [&] {
        const auto& t = *dpTemplate;
        ColunasSql doCliente;
        doCliente.Numero("cod_banco", t.CodigoPortador)
            .Numero("vencimento_parcelas", t.DiaVencimento)
            .Decimal("valor_parcelas", t.Valor);
        const auto doModelo = cCondicao::E(Igual("codigo_cliente", t.CodigoCliente),
                                           Fixa("template_padrao", Op::Igual, Como::Numero, "0"));
        TransacaoPersistencia transacao(Gerente());
        if (!Gerente().AlterarRecordset("cliente", doCliente.Atribuicoes(), Igual("codigo", t.CodigoCliente)->Sql(), 0,
                                        false))
            return false;
        auto rs = Consulta("SELECT pk_template_nfse FROM tb_template_nfse WHERE " + doModelo->Sql(), 1);
        if (!rs) return false;
        const bool existe = !rs->Eof();
        rs->Close();
        ColunasSql c;
        c.Texto("codigo_servico", t.CodigoServico).Numero("codigo_tipo_documento", t.CodigoTipoDocumento);
        bool gravado;
        if (existe) {
            gravado = Gerente().AlterarRecordset("tb_template_nfse", c.Atribuicoes(), doModelo->Sql(), 0, false);
        } else {
            ColunasSql novo;
            novo.Numero("codigo_cliente", t.CodigoCliente)
                .Texto("codigo_servico", t.CodigoServico)
                .Numero("codigo_tipo_documento", t.CodigoTipoDocumento)
                .Numero("template_padrao", 0);
            gravado = Gerente().InserirRecordset("tb_template_nfse", novo.Colunas(), novo.Valores(), 0, false);
        }
        if (!gravado) return false;
        transacao.Confirma();
        return true;
    });
}

bool cMapNFSe::InserirAlterarTemplateEmail(std::shared_ptr<cDPTemplateEmail>& dpTemplate) {
    return Protege("cIMapNFSe_InserirAlterarTemplateEmail", false, [&] {
        const auto& t = *dpTemplate;
        ColunasSql c;
        c.Texto("assunto", t.Assunto).Texto("titulo", t.Titulo).Texto("endereco_imagem", t.EnderecoImagem).Texto("mensagem", t.Mensagem);
        auto rs = Consulta("SELECT pk_template_email_nfse FROM tb_template_email_nfse", 1);
        if (!rs) return false;
        const bool existe = !rs->Eof();
        rs->Close();
        if (existe)
            return Gerente().AlterarRecordset("tb_template_email_nfse", c.Atribuicoes(), "pk_template_email_nfse > 0", 0,
                                              false);
        return Gerente().InserirRecordset("tb_template_email_nfse", c.Colunas(), c.Valores(), 0, false);
    });
}

std::shared_ptr<cDPTemplateEmail> cMapNFSe::ObterTemplateEmail() {
    return Protege("cIMapNFSe_ObterTemplateEmail", std::shared_ptr<cDPTemplateEmail>(),
                   [&]() -> std::shared_ptr<cDPTemplateEmail> {
        auto rs = Consulta("SELECT * FROM tb_template_email_nfse ORDER BY pk_template_email_nfse", 1);
        if (!rs) return nullptr;
        auto t = std::make_shared<cDPTemplateEmail>();
        if (!rs->Eof()) {
            t->Codigo = campo::Longo(*rs, "pk_template_email_nfse");
            t->Assunto = campo::Texto(*rs, "assunto");
            t->Titulo = campo::Texto(*rs, "titulo");
            t->Mensagem = campo::Texto(*rs, "mensagem");
            t->EnderecoImagem = campo::Texto(*rs, "endereco_imagem");
        }
        rs->Close();
        return t;
    });
}

// --- The client's data for a new invoice ---

std::shared_ptr<cDPEmissaoNFSe> cMapNFSe::ObterDPTomador(int32_t& lngCodigo) {
    return Protege("cIMapNFSe_ObterDPTomador", std::shared_ptr<cDPEmissaoNFSe>(),
                   [&]() -> std::shared_ptr<cDPEmissaoNFSe> {
        auto rs = Consulta("SELECT CL.razao_social, CL.endereco, CL.bairro, CL.cep, CL.codigo_cidade, CL.cod_banco, "
                           "CL.valor_parcelas, CL.vencimento_parcelas, CC.cidade, CC.estado, T.codigo_servico, "
                           "T.codigo_tipo_documento FROM cliente CL INNER JOIN cadastro_cidades CC ON CC.codigo = "
                           "CL.codigo_cidade LEFT JOIN tb_template_nfse T ON T.codigo_cliente = CL.codigo AND "
                           "T.template_padrao = 0 WHERE " +
                               cCondicao::E(Igual("CL.codigo", lngCodigo), Igual("CL.inativo", 0))->Sql(),
                           1);
        if (!rs) return nullptr;
        if (rs->Eof()) {
            rs->Close();
            return nullptr;
        }
        auto& r = *rs;
        auto nota = std::make_shared<cDPEmissaoNFSe>();
        nota->Tomador->NomeFantasia = SemAcentoModelos(campo::Texto(r, "razao_social"));
        auto& t = *nota->Template;
        // A client never billed yet has no holder or due day: 0.
        t.CodigoPortador = campo::Longo(r, "cod_banco");
        t.CodigoServico = campo::Texto(r, "codigo_servico");
        t.CodigoTipoDocumento = campo::Longo(r, "codigo_tipo_documento");
        t.Valor = campo::Duplo(r, "valor_parcelas");
        t.DiaVencimento = campo::Longo(r, "vencimento_parcelas");
        auto& l = *nota->LocalPrestacao;
        const std::string endereco = campo::Texto(r, "endereco");
        l.Endereco = SemAcentoModelos(endereco);
        l.Bairro = SemAcentoModelos(campo::Texto(r, "bairro"));
        l.Cidade = SemAcentoModelos(campo::Texto(r, "cidade"));
        l.CEP = campo::Texto(r, "cep");
        l.CodigoCidade = campo::Texto(r, "codigo_cidade");
        l.Estado = campo::Texto(r, "estado");
        l.Numero = "0";
        l.TipoLogradouro = TipoLogradouro(endereco);
        rs->Close();
        t.MensagensBoleto = ObterMensagensTemplate();

        auto tipos = Consulta("SELECT TD.codigo, TD.descricao FROM cliente_tipo_documento CTD INNER JOIN tipo_documento "
                              "TD ON TD.codigo = CTD.cod_documento WHERE " +
                              Igual("CTD.cod_cliente", lngCodigo)->Sql() + " ORDER BY TD.codigo");
        if (!tipos) return nullptr;
        nota->Tomador->TiposDocumentos = ColecaoPorPosicao(*tipos, [](ado::Recordset& d) {
            auto tipo = std::make_shared<cDPTipoDocumento>();
            tipo->Codigo = campo::Longo(d, "codigo");
            tipo->Descricao(campo::Texto(d, "descricao"));
            return rt::ObjectPtr(tipo);
        });
        return nota;
    });
}

// --- The e-mail of an issued invoice ---

std::shared_ptr<rt::Collection> cMapNFSe::ObterEmailsDestino(int32_t codigoCliente) {
    auto rs = Consulta("SELECT E.email FROM tb_email E INNER JOIN tb_email_cliente EC ON EC.fk_email = E.pk_email WHERE " +
                       cCondicao::E(cCondicao::E(Igual("EC.fk_cliente", codigoCliente), Igual("E.tipo_email", 5)),
                                    Fixa("E.recebe_documentos", Op::Igual, Como::Texto, "1"))
                           ->Sql() +
                       " ORDER BY E.pk_email");
    if (!rs) rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível ler os e-mails do cliente.");
    auto emails = std::make_shared<rt::Collection>();
    int32_t posicao = 0;
    for (; !rs->Eof(); rs->MoveNext()) {
        const std::string email = rt::Trim(campo::Texto(*rs, "email"));
        if (!email.empty()) emails->Add(rt::Variant(email), rt::Variant(std::to_string(++posicao)));
    }
    rs->Close();
    return emails;
}

std::string cMapNFSe::SubstituirCamposNFSe(int32_t chaveNota, std::string texto, const std::string& conta) {
    auto rs = Consulta("SELECT A.numero, SV.valor_servico, CL.nome_fantasia, S.descriminacao_servico, E.nome, E.telefone "
                       "FROM tb_nfse N INNER JOIN tb_auditoria_nfse A ON A.fk_nfse = N.pk_nfse "
                       "INNER JOIN tb_nfse_servico S ON S.fk_nfse = N.pk_nfse "
                       "INNER JOIN tb_nfse_servico_valores SV ON SV.fk_nfse_servico = S.pk_nfse_servico "
                       "INNER JOIN cliente CL ON CL.codigo = N.fk_cliente "
                       "INNER JOIN empresas E ON E.codigo = N.fk_empresa WHERE " +
                           Igual("N.pk_nfse", chaveNota)->Sql(),
                       1);
    if (!rs) rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível ler a nota de serviço.");
    if (rs->Eof()) {
        rs->Close();
        return texto;
    }
    auto& r = *rs;
    const std::pair<const char*, std::string> campos[] = {
        {"{[numero_nf]}", campo::Texto(r, "numero")},
        {"{[valor_total]}", rt::Format(rt::Variant(campo::Duplo(r, "valor_servico")), "##,###,##0.00")},
        {"{[nome_cliente]}", campo::Texto(r, "nome_fantasia")},
        {"{[descricao_servico]}", campo::Texto(r, "descriminacao_servico")},
        {"{[nome_empresa]}", campo::Texto(r, "nome")},
        {"{[telefone_empresa]}", Telefone(campo::Texto(r, "telefone"))},
        {"{[email_remetente]}", conta},
    };
    rs->Close();
    for (const auto& [marca, valor] : campos) texto = rt::Replace(texto, marca, valor);
    return texto;
}

std::string cMapNFSe::MontarCorpoEmailNFSe(int32_t chaveNota, const std::string& conta, const cDPTemplateEmail& modelo) {
    const std::string mensagem = SubstituirCamposNFSe(chaveNota, modelo.Mensagem, conta);
    const std::string titulo = SubstituirCamposNFSe(chaveNota, modelo.Titulo, conta);
    std::string corpo = rt::Replace(modelo.HtmlBase, "{[titulo_email]}", titulo);
    corpo = rt::Replace(corpo, "{[mensagem_principal]}", mensagem);
    corpo = rt::Replace(corpo, "{[logo_empresa]}", modelo.EnderecoImagem);
    return SubstituirCamposNFSe(chaveNota, corpo, conta);
}

std::shared_ptr<cDPEmailNFSe> cMapNFSe::ObterConfiguracaoEmail(int32_t& lngMovimentacao, int32_t& lngCodigoCliente) {
    return Protege("cIMapNFSe_ObterConfiguracaoEmail", std::shared_ptr<cDPEmailNFSe>(),
                   [&]() -> std::shared_ptr<cDPEmailNFSe> {
        // The account of the fiscal-document configuration of the company
        // that issued the invoice.
        auto rs = Consulta("SELECT SE.* FROM tb_nfse N INNER JOIN tb_configuracao_documento_fiscal_eletronico CDF ON "
                           "CDF.fk_empresa = N.fk_empresa INNER JOIN cad_servidoremail SE ON "
                           "SE.fk_configuracao_documento_fiscal_eletronico = CDF.pk_codigo WHERE " +
                               Igual("N.pk_nfse", lngMovimentacao)->Sql() + " ORDER BY CDF.pk_codigo, SE.codigo",
                           1);
        if (!rs) return nullptr;
        if (rs->Eof()) {
            rs->Close();
            return nullptr;
        }
        auto email = std::make_shared<cDPEmailNFSe>();
        email->Porta = campo::Texto(*rs, "porta");
        email->Usuario = campo::Texto(*rs, "usuario");
        email->ServidorSmtp = campo::Texto(*rs, "servidor");
        email->EnviarCopiaOculta = campo::Logico(*rs, "enviar_copia_oculta");
        if (!(*rs)("ssl").IsNull()) email->SSL = campo::Texto(*rs, "ssl");
        email->Senha = CriptografarSenhaEmail(campo::Texto(*rs, "senha"), true);
        rs->Close();
        auto destinos = ObterEmailsDestino(lngCodigoCliente);
        if (destinos->Count() > 0) {
            email->Emaildestinatario = destinos;
            auto modelo = ObterTemplateEmail();
            if (!modelo) return nullptr;
            email->Assunto = SubstituirCamposNFSe(lngMovimentacao, modelo->Assunto, email->Usuario);
            email->Mensagem = MontarCorpoEmailNFSe(lngMovimentacao, email->Usuario, *modelo);
        }
        return email;
    });
}
