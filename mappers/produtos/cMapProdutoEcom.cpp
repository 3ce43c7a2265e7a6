/*
 * Fills the e-commerce categories and pictures of one product into an object the caller supplies.
 * Both mappers work alike: the object passed in carries the product code, one query reads the
 * rows, and each row becomes a new item added at a position counted from 0. A product without rows
 * answers True with nothing added. The items are added to what the object holds, as neither method
 * empties it first.
 */
#include <mappers/produtos/cMapProdutoEcom.h>

#include <domain/produtos/cDPCategoriaEcom.h>
#include <domain/produtos/cDPCategoriaProdutoEcom.h>
#include <domain/produtos/cDPFotoEcom.h>
#include <domain/produtos/cDPFotoProdutoEcom.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cMapCategoriaProdutoEcom, "Jarnel.cMapCategoriaProdutoEcom");
COM_REGISTER_CLASS(cMapFotoProdutoEcom, "Jarnel.cMapFotoProdutoEcom");

cMapCategoriaProdutoEcom::cMapCategoriaProdutoEcom() : cMapeador("cMapCategoriaProdutoEcom", Nivel::Proprio) {}

bool cMapCategoriaProdutoEcom::ObtenhaCategoriasProduto(std::shared_ptr<cDPCategoriaProdutoEcom>& DPCategoriaProd) {
    return Protege("cIMapCategoriaProdEcom_ObtenhaCategoriasProduto", false, [&] {
        auto& c = *DPCategoriaProd;
        // The left join keeps a product's tie even when its category row is missing, so that such
        // a tie shows up as Null columns instead of dropping out unnoticed.
        auto rs = Consulta(Utl().sqlTexto("SELECT * FROM produtocategoria pc LEFT JOIN categoria ct ON "
                                          "pc.codigocategoria = ct.codigo WHERE ",
                                          2, "pc.codigoproduto = ", c.CodigoProduto));
        if (!rs) return false;
        // A Null name or status (the category is missing) raises here: the
        // categories before it stay added.
        for (int32_t posicao = 0; !rs->Eof(); rs->MoveNext(), ++posicao) {
            c.CodigoProduto = rt::CStr((*rs)("codigoproduto"));
            auto categoria = std::make_shared<cDPCategoriaEcom>();
            categoria->Codigo = rt::CLng((*rs)("codigocategoria"));
            categoria->Nome = rt::CStr((*rs)("nome"));
            categoria->Status = rt::CStr((*rs)("status"));
            // The parent code is the one column allowed to be Null here; CodigoPai then keeps the
            // value a new category starts with.
            const rt::Variant pai = (*rs)("codigopai");
            if (!pai.IsNull()) categoria->CodigoPai = rt::CLng(pai);
            c.AdicioneItemCategoria(categoria, posicao);
        }
        rs->Close();
        return true;
    });
}

cMapFotoProdutoEcom::cMapFotoProdutoEcom() : cMapeador("cMapFotoProdutoEcom", Nivel::Proprio) {}

bool cMapFotoProdutoEcom::ObtenhaFotosProduto(std::shared_ptr<cDPFotoProdutoEcom>& DPFotoProduto) {
    return Protege("cIMapFotoProdutoEcom_ObtenhaFotosProduto", false, [&] {
        auto& f = *DPFotoProduto;
        // The search key is the product code of the object's own Foto(), which the caller must
        // have set before the call.
        auto rs = Consulta(Utl().sqlTexto("SELECT codigo_produto, codigo, nome_imagem, local_ecommerce FROM "
                                          "info_fotos_produtos_ecommerce WHERE ",
                                          2, "codigo_produto = ", f.Foto()->CodigoProduto));
        if (!rs) return false;
        for (int32_t posicao = 0; !rs->Eof(); rs->MoveNext(), ++posicao) {
            // A new object for each row, since the collection holds pointers: reusing one would
            // make every position show the last picture.
            auto foto = std::make_shared<cDPFotoEcom>();
            foto->CodigoProduto = rt::CStr((*rs)("codigo_produto"));
            foto->Codigo = rt::CLng((*rs)("codigo"));
            foto->Nome = rt::CStr((*rs)("nome_imagem"));
            foto->tipo = rt::CInt((*rs)("local_ecommerce"));
            f.AdicioneItemFotoEcom(foto, posicao);
        }
        rs->Close();
        return true;
    });
}
